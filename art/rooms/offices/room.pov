// The offices: the staff room of the wing, shut in a hurry. Brown lino, cream wash over a dark dado,
// no working light but the brass desk lamp on the left desk, which can be turned three ways: down at
// the wall behind it (1), onto its own desk (2), or up and out over the room (3). Ahead on the back
// wall the staff poster; in the corner the filing cabinet; on the right the computer desk, its old
// monitor glowing, its keyboard gone; under the window a cold radiator, in the far corner a coat stand.
#include "kit.inc"
#include "halls.inc"

#declare Width = 4.4;
#declare Depth = 4.4;
#declare Height = 2.7;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.66, .62, .52>)
#declare Shell_Lower = M_Gloss(<.3, .22, .16>)
#declare Shell_Floor = M_Concrete(<.36, .28, .2>)
#declare Shell_Dado = 1.0;

#declare Left_Desk = <Left + .5, 0, 2.6>;    // the lamp desk along the left wall, facing +x
#declare Desk_H = .76;
#declare Lamp_Place = Left_Desk + <-.12, Desk_H, .35>;
#declare Key_Place = Left_Desk + <.24, Desk_H + .001, .32>;
#declare Comp_Desk = <Right - .5, 0, 3.0>;   // the computer desk along the right wall, facing -x
#declare Monitor_Place = Comp_Desk + <.05, Desk_H, .1>;
#declare Cabinet_Place = <-.55, 0, Depth - .4>;
#declare Poster = <.7, 1.2, Depth>;          // the poster's bottom left on the back wall
#declare Poster_W = .5;  #declare Poster_H = .7;

#declare Main_Eye = <.1, 1.6, .3>;
Camera("main", Main_Eye, <0, 1.05, Depth>, 74)
Camera("leftDesk", Left_Desk + <1.3, 1.5, -.3>, Left_Desk + <-.05, Desk_H + .12, .1>, 58)
Camera("poster", <Poster.x + Poster_W / 2, Poster.y + Poster_H / 2, Depth - 1.1>, <Poster.x + Poster_W / 2, Poster.y + Poster_H / 2, Depth>, 52)
Camera("cabinet", Cabinet_Place + <.28, 2.02, -1.55>, Cabinet_Place + <.08, .9, -.1>, 60)
Camera("computerDesk", Comp_Desk + <-1.05, 1.3, -.05>, Comp_Desk + <0, Desk_H + .2, .05>, 62)

Outside(<.03, .04, .06>)

Scenery(Shell(Width, Depth, Height, union { box { <-1.6, 1.4, Depth - .1>, <-1.0, 2.1, Depth + .4> } }))
// a small high window, blinds down, the moon through their slats
Scenery(union {
  box { <-1.6, 1.4, Depth + .05>, <-1.0, 2.1, Depth + .07> texture { M_Glass } }
  #for (Y, 1.42, 2.08, .04) box { <-1.6, Y, Depth - .03>, <-1.0, Y + .025, Depth - .02> rotate 0 pigment { srgb <.7, .68, .6> } } #end
})
// The moon through the blind lays its slats on the floor; a cold spill from the corridor behind the
// camera keeps the room's shapes in every lamp position; the monitor's dream throws a blue glow on
// its desk and the wall behind it.
Moonlight(<-.9, 0, 2.9>, <.25, -1.15, -1>, 1.1)
Fill_Light(<.2, 2.2, .5>, <.5, .55, .62>, .9)
Fill_Light(<-.3, 1.7, 3.4>, <.42, .46, .55>, .45)
light_source { Comp_Desk + <-.32, Desk_H + .3, .1> srgb <.35, .5, .85> * .5 fade_distance .7 fade_power 2 }

// ---- the lamp, in its three positions; each is a part with its own light, and a view shows one
#macro Swivel_Lamp(Tilt, Turn, Power)
  union {
    cylinder { 0, .02 * y, .075 M_Enamel(C_Bottle_Green * .8) }
    // the stem casts no shadow: its top stands so near the bulb that its shadow would be a black
    // column the height of the wall
    cylinder { .02 * y, .34 * y, .008 texture { M_Brass } no_shadow }
    union {
      difference {
        cone { 0, .13, .16 * y, .05 }
        cone { -.001 * y, .125, .155 * y, .045 }
        texture { pigment { srgb <.22, .4, .28> } finish { diffuse .7 specular .3 roughness .02 } }
        interior_texture { pigment { srgb <.95, .88, .7> } finish { diffuse .9 emission .15 } }
      }
      light_source { <0, .06, 0> srgb C_Lamp_Amber * 3.6 * Power spotlight point_at <0, -1, 0> radius 28 falloff 55 tightness 4
        fade_distance 1.1 fade_power 2 }
      sphere { <0, .07, 0>, .028 pigment { srgb <1, .85, .6> } finish { emission 1.4 diffuse 0 } no_shadow }
      rotate Tilt * x rotate Turn * y translate .3 * y
    }
  }
#end
// 1: pushed round to the wall, its light caught on the plaster behind; 2: bent down over the desk;
// 3: thrown back and round, lighting the room and the poster
Part("lamp1", object { Swivel_Lamp(-120, -90, .45) translate Lamp_Place })
Part("lamp2", object { Swivel_Lamp(-25, 150, 1) translate Lamp_Place })
Part("lamp3", union {
  object { Swivel_Lamp(-125, 10, 1.25) translate Lamp_Place }
  light_source { <.6, 1.9, 3.0> srgb C_Lamp_Amber * .85 fade_distance 2.2 fade_power 2 }
})
Marker("lamp", Lamp_Place + <-.14, 0, -.14>, Lamp_Place + <.14, .48, .14>)

// ---- the lamp desk, papers, a mug; the cabinet key lying in front of the lamp
Scenery(object { Desk(1.3, .64, Desk_H) rotate -90 * y translate Left_Desk })
Scenery(union {
  object { Papers(6, .15, 71) translate Left_Desk + <.05, Desk_H + .001, -.45> }
  object { Books(3, 13) rotate 20 * y translate Left_Desk + <-.1, Desk_H, .05> }
  difference { cylinder { 0, .095 * y, .04 } cylinder { .008 * y, .1 * y, .035 } translate Left_Desk + <.15, Desk_H, .25>
    texture { pigment { srgb <.3, .4, .5> } finish { specular .4 roughness .01 } } }
  object { Chair() rotate 100 * y translate Left_Desk + <.5, 0, -.2> }
})
#declare Cabinet_Key = union {
  torus { .014, .0038 }
  cylinder { <.014, 0, 0>, <.075, 0, 0>, .0035 }
  box { <.055, -.002, -.014>, <.073, .002, 0> }
  box { <-.026, -.002, -.02>, <-.08, .0022, .02> texture { pigment { srgb <.7, .2, .15> } } }
  scale 1.7 rotate 30 * y translate Key_Place + .004 * y texture { M_Brass }
}
Part("key", object { Cabinet_Key })
Marker("leftDesk", Left_Desk + <-.35, 0, -.66>, Left_Desk + <.35, Desk_H + .5, .66>)

// ---- the filing cabinet in the corner, its top drawer open or shut
Part("cabinetClosed", object { Filing_Cabinet(4, 0, 0) translate Cabinet_Place })
Part("cabinetOpen", object { Filing_Cabinet(4, 1, .38) translate Cabinet_Place })
Scenery(union {
  object { Papers(2, .1, 77) translate Cabinet_Place + <0, 1.37, 0> }
  object { Carton(.4, .3, .3) rotate 15 * y translate Cabinet_Place + <.7, 0, .05> }
})
// round the cabinet: a pot plant long dead and a card index on its top, a bin of screwed-up paper at
// its foot, and the duty sheets still pinned to the wall beside it
#declare Cabinet_Top = Cabinet_Place + <0, 1.36, 0>;
Scenery(union {
  difference { cone { 0, .05, .11 * y, .065 } cylinder { .012 * y, .12 * y, .056 } translate Cabinet_Top + <-.13, 0, .16>
    texture { pigment { srgb <.52, .27, .16> } finish { diffuse .8 } } }
  cylinder { Cabinet_Top + <-.13, .09, .16>, Cabinet_Top + <-.13, .095, .16>, .058 texture { M_Soot } }
  #for (I, 0, 6)
    cylinder { Cabinet_Top + <-.13, .09, .16>, Cabinet_Top + <-.13 + .07 * cos(I * 0.9), .2 + .04 * mod(I, 3), .16 + .07 * sin(I * 0.9)>, .003
      pigment { srgb <.36, .28, .16> } }
    sphere { Cabinet_Top + <-.13 + .07 * cos(I * 0.9), .2 + .04 * mod(I, 3), .16 + .07 * sin(I * 0.9)>, .012 scale <1, .35, 1>
      translate <0, .13, 0> * 0 pigment { srgb <.42, .33, .17> } }
  #end
  object { Carton(.14, .2, .08) rotate -8 * y translate Cabinet_Top + <.13, 0, .12> }
  #for (I, 0, 5) box { <-.055, 0, -.001>, <.055, .075, .001> rotate -12 * x translate Cabinet_Top + <.13, .02, .05 + I * .018> M_Paper(<.85, .8, .66>) } #end
})
Scenery(union {
  difference { cylinder { 0, .3 * y, .14 } cylinder { .01 * y, .31 * y, .134 } texture { pigment { srgb <.2, .24, .22> } finish { specular .3 roughness .03 } } }
  #for (I, 0, 5) sphere { <.07 * cos(I * 1.3), .27 + .03 * mod(I, 2), .07 * sin(I * 1.3)>, .045 scale <1, .8, 1> M_Paper(<.86, .83, .72>) } #end
  translate Cabinet_Place + <-.42, 0, -.15>
})
Scenery(union {
  object { Paper(.21, .297, 91, true) rotate -90 * x rotate 4 * z translate <Cabinet_Place.x + .52, 1.2, Depth - .004> }
  object { Paper(.21, .297, 92, true) rotate -90 * x rotate -3 * z translate <Cabinet_Place.x + .77, 1.13, Depth - .006> }
  sphere { <Cabinet_Place.x + .52, 1.33, Depth - .01>, .008 pigment { srgb <.7, .2, .15> } }
  sphere { <Cabinet_Place.x + .77, 1.26, Depth - .012>, .008 pigment { srgb <.2, .4, .7> } }
})

// ---- a radiator under the window, long cold; in the far right corner a coat stand, a doctor's white
// coat still on it and a scarf over the next hook, as if their owner meant to come back for them
Scenery(object { Radiator(9, .5) translate <-1.54, 0, Depth - .02> })
#declare Stand = <1.8, 0, Depth - .32>;
Scenery(union {
  union {
    cylinder { .02 * y, 1.78 * y, .018 }
    #for (I, 0, 3) cylinder { <0, .02, 0>, <.26 * cos(I * pi / 2 + .4), .015, .26 * sin(I * pi / 2 + .4)>, .016 } #end
    #for (I, 0, 3) cylinder { <0, 1.66, 0>, <.12 * cos(I * pi / 2 + .4), 1.74, .12 * sin(I * pi / 2 + .4)>, .009 }
      sphere { <.12 * cos(I * pi / 2 + .4), 1.74, .12 * sin(I * pi / 2 + .4)>, .016 } #end
    sphere { 1.8 * y, .03 }
    M_Wood(<.3, .18, .1>)
  }
  // the coat: shoulders hung from a hook, falling straight to the knee and flaring a little
  union {
    cone { <0, .62, 0>, .2, <0, 1.6, 0>, .15 scale <1, 1, .55> }
    sphere { <0, 1.6, 0>, .15 scale <1, .35, .55> }
    cone { <-.17, 1.55, 0>, .055, <-.2, .92, .02>, .05 }
    cone { <.17, 1.55, 0>, .055, <.2, .92, .02>, .05 }
    box { <-.012, .64, -.11>, <.012, 1.45, -.1> }
    M_Fabric(<.78, .76, .7>)
    normal { wrinkles .6 scale <.06, .4, .06> }
    translate <-.04, 0, 0> rotate -12 * y
  }
  // the scarf over the hook facing the room
  union {
    box { <-.05, .95, -.01>, <.05, 1.72, .01> rotate 4 * z }
    box { <-.05, 1.05, -.01>, <.05, 1.72, .01> rotate -5 * z translate -.05 * z }
    M_Fabric(<.5, .12, .1>)
    translate <.13, 0, .1>
  }
  translate Stand
})

// ---- the poster
Part("poster", object { Card("poster.png", Poster_W, Poster_H, 1) translate Poster })
Scenery(union { #for (X, 0, 1) sphere { <Poster.x + .02 + X * (Poster_W - .04), Poster.y + Poster_H - .02, Depth - .002>, .006 pigment { srgb <.7, .2, .15> } } #end })

// ---- the computer desk: the monitor, no keyboard where one should be; a note on the frame
Scenery(object { Desk(1.3, .64, Desk_H) rotate 90 * y translate Comp_Desk })
Part("monitor", object { Monitor("deskScreen.png", .55) rotate 90 * y translate Monitor_Place })
Scenery(object { Card("officeNote.png", .09, .07, 0) rotate 6 * z rotate 90 * y translate Monitor_Place + <-.19, .3, -.12> })
Part("keyboard", object { Keyboard() rotate 90 * y translate Comp_Desk + <-.2, Desk_H, .08> })
Scenery(union {
  object { Chair() rotate -80 * y translate Comp_Desk + <-.6, 0, -.1> }
  object { Papers(3, .12, 81) translate Comp_Desk + <-.05, Desk_H + .001, -.45> }
  cylinder { Comp_Desk + <.0, Desk_H, .5>, Comp_Desk + <.0, Desk_H + .1, .5>, .04 pigment { srgb <.5, .1, .1> } }
})
Marker("computerDesk", Comp_Desk + <-.35, 0, -.66>, Comp_Desk + <.35, Desk_H + .5, .66>)

Kit_Finish()
