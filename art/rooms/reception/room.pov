// The reception: the wing's front desk, left as it was on the last evening. Worn green carpet, cream
// wash over dark panelling, one tube still lit over the desk and the terminal's glow. The desk faces
// the glass doors from corridor D; on it the terminal, turned round to the door, the notepad and a
// red portable radio; the staff cupboard stands at its left end. The wall clock hangs over the desk,
// the framed floor plan on the left wall over the visitors' chairs, and in the right wall the steel
// door to the room that the plan leaves blank.
#include "kit.inc"
#include "halls.inc"

#declare Width = 5.2;
#declare Depth = 5.6;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.7, .66, .54>)
#declare Shell_Lower = M_Panelling(<.26, .2, .14>, .5)
#declare Shell_Floor = M_Carpet(<.2, .3, .24>, <.14, .12, .09>)
#declare Shell_Trim = M_Painted_Wood(<.22, .18, .13>)
#declare Shell_Dado = 1.0;

#declare Desk_Place = <-.2, 0, 3.2>;   // the desk's middle on the floor; its front faces the doors (-z)
#declare Desk_L = 2.0;  #declare Desk_D = .8;  #declare Desk_H = .76;
#declare Top = Desk_Place + Desk_H * y;
#declare Radio_Place = Top + <.62, 0, -.16>;           // the radio's front bottom middle
#declare Radio_W = .42;  #declare Radio_H = .24;  #declare Radio_T = .12;
#declare Face = Radio_Place + <0, Radio_H / 2, -.001>; // the middle of its face
#declare Cupboard = Desk_Place + <-Desk_L / 2 - .32, 0, -.1>;  // the staff cupboard's front bottom middle
#declare Cup_W = .5;  #declare Cup_D = .45;  #declare Cup_H = .78;
#declare Clock_Place = <Desk_Place.x, 2.12, Depth>;
#declare Map_Z = 3.3;  #declare Map_W = 1.0;  #declare Map_H = .7;  #declare Map_Y = 1.3;
#declare Door_Z = 3.3;  #declare Door_W = 1.0;  #declare Door_H = 2.1;

#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end
#macro On_Right_Wall(Z, W) rotate 90 * y translate <Right, 0, Z + W> #end

Camera("main", <.3, 1.62, .35>, <.1, 1.15, Depth>, 76)
Camera("desk", Top + <-.3, .9, -1.25>, Top + <-.3, -.2, .1>, 84)
Camera("cabinet", Cupboard + <.12, 1.05, -1.05>, Cupboard + <0, .42, 0>, 56)
Camera("wall", <-1.15, 1.45, Map_Z + .5>, <Left, 1.3, Map_Z + .5>, 84)
Camera("map", <Left + .95, Map_Y + Map_H / 2, Map_Z + Map_W / 2>, <Left, Map_Y + Map_H / 2, Map_Z + Map_W / 2>, 62)
// straight at the radio's face from 1.5 m: 480 units of width are 480 mm of the model, so the face's
// millimetres are content units and its scale runs exactly under the needle's travel
Camera("radio", Face + <0, 0, -1.5>, Face, 2 * degrees(atan2(.24, 1.5)))

Outside(<.03, .04, .05>)

Scenery(Shell(Width, Depth, Height, union {
  object { Door_Opening(Door_W, Door_H) On_Right_Wall(Door_Z, Door_W) }
  object { Door_Opening(1.3, 2.1) rotate 180 * y translate <.65, 0, 0> }
}))

// ---- light: the tube over the desk, a dead globe by the door, the corridor's cold light behind
Scenery(object { Fluorescent_Tube(1.2, .75) translate <Desk_Place.x, Height, Desk_Place.z - .2> })
Scenery(object { Globe_Lamp(.6, 0) translate <1.6, Height, 2.2> })
Fill_Light(<.3, 2.2, .6>, <.55, .6, .62>, .75)
Fill_Light(<0, 1.8, 2.2>, <.6, .55, .45>, .35)
light_source { <.1, 2.2, -1.2> srgb <.5, .6, .65> * .6 fade_distance 2 fade_power 2 }

// ---- the desk: a long front panel towards the doors, papers, a mug, a pen pot
#declare Desk_Wood = M_Wood(<.36, .22, .12>)
Scenery(union {
  Rounded(<-Desk_L / 2, Desk_H - .04, -Desk_D / 2>, <Desk_L / 2, Desk_H, Desk_D / 2>, .012)
  box { <-Desk_L / 2 + .02, .05, -Desk_D / 2 + .02>, <Desk_L / 2 - .02, Desk_H - .04, -Desk_D / 2 + .05> }
  #for (X, -Desk_L / 2 + .2, Desk_L / 2 - .1, .3)
    box { <X, .12, -Desk_D / 2 + .015>, <X + .22, Desk_H - .12, -Desk_D / 2 + .02> }
  #end
  box { <-Desk_L / 2 + .02, 0, -Desk_D / 2 + .02>, <-Desk_L / 2 + .06, Desk_H, Desk_D / 2 - .02> }
  box { <Desk_L / 2 - .06, 0, -Desk_D / 2 + .02>, <Desk_L / 2 - .02, Desk_H, Desk_D / 2 - .02> }
  texture { Desk_Wood }
  translate Desk_Place
})
Scenery(union {
  object { Papers(5, .2, 41) translate Top + <-.55, .001, -.05> }
  object { Books(3, 17) rotate 80 * y translate Top + <-.85, 0, .2> }
  difference { cylinder { 0, .095 * y, .04 } cylinder { .008 * y, .1 * y, .035 }
    translate Top + <.25, 0, .22> texture { pigment { srgb <.75, .72, .62> } finish { specular .4 roughness .01 } } }
  union {
    difference { cylinder { 0, .1 * y, .035 } cylinder { .01 * y, .11 * y, .03 } pigment { srgb <.2, .3, .26> } }
    #for (I, 0, 3) cylinder { .02 * y, <.01 * (I - 1.5), .16, .005 * I>, .004 pigment { srgb <.1 + .2 * I, .1, .3> } } #end
    translate Top + <-.3, 0, .28>
  }
  object { Chair() rotate 180 * y translate Desk_Place + <-.1, 0, .75> }
})
// the terminal, turned round towards the doors as if someone read it standing; its keyboard in front
Part("computer", union {
  object { Monitor("receptionScreen.png", .9) rotate 200 * y rotate 180 * y translate Top + <-.12, 0, .1> }
  object { Keyboard() rotate 15 * y translate Top + <-.16, 0, -.25> }
})
// the notepad: a pad of yellow paper with a pencil rubbed over it, lying at the front edge
Part("notepad", union {
  box { <-.075, 0, -.1>, <.075, .008, .1> pigment { srgb <.86, .78, .42> } finish { diffuse .8 } }
  box { <-.075, .008, .07>, <.075, .012, .1> pigment { srgb <.5, .2, .15> } }
  cylinder { <-.05, .014, -.06>, <.06, .014, .02>, .004 pigment { srgb <.75, .6, .2> } }
  rotate -12 * y translate Top + <.22, .001, -.18>
})

// ---- the radio: a red portable, its face the picture in radioFace.png; the band knob is missing
#declare Radio_Case = texture { pigment { srgb <.42, .12, .1> } finish { diffuse .7 specular .35 roughness .02 } }
Part("radio", union {
  Rounded(<-Radio_W / 2, 0, 0>, <Radio_W / 2, Radio_H, Radio_T>, .018)
  // the handle over the top
  torus { .12, .009 rotate 90 * x scale <1, .5, 1> clipped_by { plane { -y, 0 } } translate <0, Radio_H, Radio_T / 2> texture { M_Steel } }
  #for (X, -1, 1, 2) box { <X * .12 - .01, Radio_H - .005, Radio_T / 2 - .015>, <X * .12 + .01, Radio_H + .012, Radio_T / 2 + .015> texture { M_Steel } } #end
  texture { Radio_Case }
  translate Radio_Place
})
Scenery(box { <0, 0, -.0014>, <1, 1, -.0004>
  texture { pigment { image_map { png "radioFace.png" interpolate 2 } } finish { diffuse .85 specular .25 roughness .03 } }
  scale <Radio_W, Radio_H, 1> translate Radio_Place - <Radio_W / 2, 0, 0> })
// a knob on the face at content point (CX, CY) of the radio camera: a millimetre a unit from the
// face's middle at (240, 160); a white line marks its top
#macro Radio_Knob(CX, CY)
  union {
    cylinder { 0, -.016 * z, .024 }
    cylinder { -.016 * z, -.02 * z, .021 }
    #for (A, 0, 359, 15) cylinder { <0, .0235, 0>, <0, .0235, -.016>, .0018 rotate A * z } #end
    box { <-.0022, .004, -.0205>, <.0022, .02, -.0195> pigment { srgb <.92, .88, .76> } finish { emission .2 } }
    texture { pigment { srgb <.12, .09, .08> } finish { diffuse .6 specular .5 roughness .01 } }
    translate Face + <(CX - 240) / 1000, (160 - CY) / 1000, -.0015>
  }
#end
Part("volumeKnob", Radio_Knob(110, 222))
Part("waveKnob", Radio_Knob(240, 222))
Part("powerKnob", Radio_Knob(370, 222))

// ---- the staff cupboard: grey-green steel, a keyed lock; open, a shelf with the circuit board on it
#declare Cup_Paint = M_Enamel(<.36, .42, .38>)
#declare Cup_Body = difference {
  box { <-Cup_W / 2, 0, 0>, <Cup_W / 2, Cup_H, Cup_D> }
  box { <-Cup_W / 2 + .015, .05, -.01>, <Cup_W / 2 - .015, Cup_H - .015, Cup_D - .015> }
  texture { Cup_Paint } interior_texture { pigment { srgb <.3, .32, .3> } }
}
Scenery(union {
  object { Cup_Body }
  box { <-Cup_W / 2 + .015, .38, .0>, <Cup_W / 2 - .015, .395, Cup_D - .015> texture { Cup_Paint } }
  // on the lower shelf a box of old forms and a torch; on top a plant long dead
  object { Carton(.3, .3, .25) translate <-.05, .05, .2> }
  object { Papers(2, .1, 53) translate <0, Cup_H + .001, .2> }
  translate Cupboard
})
#declare Cup_Door = union {
  box { <0, .01, -.014>, <Cup_W - .004, Cup_H - .01, 0> }
  box { <Cup_W - .08, Cup_H / 2 - .05, -.024>, <Cup_W - .06, Cup_H / 2 + .05, -.014> texture { M_Steel } }
  cylinder { <Cup_W - .07, Cup_H / 2 + .09, -.016>, <Cup_W - .07, Cup_H / 2 + .09, -.022>, .012 texture { M_Brass } }
  box { <Cup_W - .072, Cup_H / 2 + .08, -.023>, <Cup_W - .068, Cup_H / 2 + .1, -.021> pigment { srgb 0 } }
  object { Card("cupboardLabel.png", .2, .07, 0) translate <Cup_W / 2 - .1, Cup_H - .14, -.0145> }
  texture { Cup_Paint }
}
Part("cabinetClosed", object { Cup_Door translate Cupboard - <Cup_W / 2, 0, 0> })
Part("cabinetOpen", object { Cup_Door rotate 105 * y translate Cupboard - <Cup_W / 2, 0, 0> })
Part("circuitBoard", union {
  box { <-.11, 0, -.004>, <.11, .11, .004> texture { pigment { image_map { png "board.png" interpolate 2 } scale <.22, .11, 1> translate -.11 * x } finish { diffuse .7 specular .4 } } }
  rotate 84 * x rotate 8 * y translate Cupboard + <.0, .4, .12>
})
light_source { Cupboard + <.1, .9, -.6> srgb <.6, .62, .6> * .5 shadowless fade_distance .8 fade_power 2 }
Marker("cabinet", Cupboard - <Cup_W / 2, 0, 0>, Cupboard + <Cup_W / 2, Cup_H, Cup_D>)

// ---- the wall clock over the desk, stopped
Part("clock", union {
  cylinder { 0, -.05 * z, .21 texture { pigment { srgb <.16, .14, .12> } finish { specular .2 } } }
  object { Card("clockFace.png", .38, .38, 0) translate <-.19, -.19, -.05> }
  translate Clock_Place
})

// ---- the left wall: the framed floor plan over three visitors' chairs, a notice beside it
// the plan in a plain frame; its glass long gone, so that it reads from any side
Part("map", union {
  difference {
    box { <-.03, -.03, -.03>, <Map_W + .03, Map_H + .03, 0> }
    box { <0, 0, -.04>, <Map_W, Map_H, -.01> }
    M_Painted_Wood(<.08, .08, .06>)
  }
  object { Card("map.png", Map_W, Map_H, 0) translate -.01 * z }
  On_Left_Wall(Map_Z) translate Map_Y * y
})
Scenery(object { Card("notice.png", .3, .42, 0) rotate 3 * z On_Left_Wall(Map_Z + Map_W + .25) translate 1.45 * y })
Scenery(union {
  #for (I, 0, 2) object { Chair() rotate 90 * y translate <Left + .35, 0, 2.9 + I * .55> } #end
  object { Papers(2, .12, 61) translate <Left + .35, .461, 3.45> }
  // a low table with magazines, and a dead plant in its pot in the far corner
  object { Table(.6, .45, .42, <.3, .2, .12>) translate <Left + .5, 0, 1.0> }
  union {
    cylinder { 0, .35 * y, .17 texture { pigment { srgb <.45, .25, .15> } finish { specular .2 } } }
    #for (I, 0, 6) cylinder { .3 * y, <.2 * sin(I), .8 + .1 * mod(I, 3), .2 * cos(I)>, .006 pigment { srgb <.3, .22, .12> } } #end
    translate <Right - .35, 0, Depth - .35>
  }
})
Marker("notice", <Left, 1.45, Map_Z + Map_W + .25>, <Left + .01, 1.87, Map_Z + Map_W + .55>)
Marker("chairs", <Left + .1, 0, 2.65>, <Left + .6, .92, 4.25>)
Marker("plant", <Right - .55, 0, Depth - .55>, <Right - .15, .95, Depth - .15>)
Marker("wall", <Left, 0, 1.7>, <Left + .6, 2.1, Map_Z + Map_W + .5>)

// ---- the right wall: the steel door to the blank room, its card reader's lamp red
Scenery(object { Steel_Door(Door_W, Door_H, 0) On_Right_Wall(Door_Z, Door_W) })
Scenery(object { Card_Reader(1) rotate 90 * y translate <Right - .001, 1.25, Door_Z - .2> })
Scenery(object { Card("privateSign.png", .4, .14, 0) On_Right_Wall(Door_Z + .3, .4) translate (Door_H + .12) * y })
Marker("electronicDoor", <Right - .1, 0, Door_Z - .3>, <Right, Door_H + .1, Door_Z + Door_W>)
Scenery(object { Radiator(10, .55) rotate 90 * y translate <Right, 0, 1.2> })
Marker("papers", Top + <-.8, 0, -.3>, Top + <-.3, .02, .2>)

Kit_Finish()
