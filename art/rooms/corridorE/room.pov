// Corridor E: the wing's old grand end, once the way to the patients' little theatre. Oak boards with
// a red runner worn through, dark panelling under red flock, moonlight through a tall window at the
// end and a red lamp over the theatre's padded doors. Beside the doors the brass token box; across
// from it the rings picture in its frame; a stack of old theatre seats against the wall.
#include "kit.inc"
#include "halls.inc"

#declare Width = 2.8;
#declare Depth = 8.5;
#declare Height = 3.1;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = texture { Picture("flock.png", .7) finish { diffuse .8 } }
#declare Shell_Lower = M_Panelling(<.26, .15, .09>, .5)
#declare Shell_Floor = M_Boards(<.34, .22, .13>, .11)
#declare Shell_Trim = M_Painted_Wood(<.2, .12, .08>)
#declare Shell_Dado = 1.1;

#declare Theatre_Z = 4.2;  #declare Theatre_W = 1.3;  #declare Door_H = 2.2;
#declare Slot = <Left, 1.2, Theatre_Z - .45>;   // the token box's face on the wall, before the doors
#declare Rings = <Right, 1.65, 3.3>;           // the middle of the rings picture
#declare Window_Min = <-.55, .9, Depth>;  #declare Window_Max = <.55, 2.7, Depth>;

#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

#declare Main_Eye = <.2, 1.58, .4>;
Camera("main", Main_Eye, <-.1, 1.25, Depth>, 72)
Camera("coinInsert", Slot + <.86, .1, -.17>, Slot + <0, .025, 0>, 50)
Camera("concentricCircleClue", Rings + <-.95, 0, 0>, Rings, 54)

Outside(<.06, .09, .17>)

Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Theatre_W, Door_H) On_Left_Wall(Theatre_Z) }
    box { Window_Min - .1 * z, Window_Max + .4 * z }
  })
)
// the runner down the middle of the boards
Scenery(box { <-.55, 0, .2>, <.55, .006, Depth - .3> M_Carpet(<.42, .08, .07>, <.6, .45, .2>) })

// ---- light: the moon through the tall window, a red lamp over the theatre, a weak wall lamp near us
// and one opal globe still burning halfway down, whose warm pool on the runner sets the red flock and
// the blue of the moon apart
Moonlight(<0, 0, 5>, <.15, -.5, -1>, 1.6)
Scenery(object { Bulkhead(<1, .3, .22>, .38) translate <0, Door_H + .35, -.05> On_Left_Wall(Theatre_Z + Theatre_W / 2) })
Scenery(object { Opal_Globe(.35, .28) translate <.05, Height, 2.9> })
Scenery(object { Bulkhead(C_Lamp_Amber, .55) rotate -90 * y translate <Right, 2.1, 1.6> })
Fill_Light(<0, 2.3, .8>, <.45, .5, .62>, 1.25)
Fill_Light(<0, 1.8, 7.4>, C_Moon_Blue, .75)
Scenery(union {
  box { Window_Min + <0, 0, .05>, Window_Max + <0, 0, .07> texture { M_Glass } }
  #for (X, Window_Min.x + .27, Window_Max.x - .1, .275) box { <X - .015, Window_Min.y, Depth + .02>, <X + .015, Window_Max.y, Depth + .1> } #end
  #for (Y, Window_Min.y + .45, Window_Max.y - .1, .45) box { <Window_Min.x, Y - .015, Depth + .02>, <Window_Max.x, Y + .015, Depth + .1> } #end
  M_Painted_Wood(<.5, .48, .42>)
})
// a tattered curtain half drawn across the window
Scenery(box { <Window_Min.x - .2, Window_Min.y - .2, -.02>, <Window_Min.x + .35, Window_Max.y + .2, .02>
  M_Fabric(<.35, .06, .06>) normal { wrinkles 1 scale <.08, 1, .08> } translate <0, 0, Depth - .08> })

// ---- the theatre's doors: red padded leather, brass studs, the sign over them
#declare Door_Paint = texture { pigment { srgb <.36, .07, .06> } normal { quilted .8 scale .1 } finish { diffuse .7 specular .3 roughness .04 } }
Part("theatreDoor", union {
  object { Door(Theatre_W / 2, Door_H, 0, false) }
  object { Door(Theatre_W / 2, Door_H, 0, false) scale <-1, 1, 1> translate Theatre_W * x }
  #for (Y, .35, Door_H - .2, .2) #for (X, .12, Theatre_W - .1, .18)
    sphere { <X, Y, .01>, .008 texture { M_Brass } }
  #end #end
  object { Card("theatreSign.png", .75, .25, 1) translate <Theatre_W / 2 - .375, Door_H + .15, -.003> }
  On_Left_Wall(Theatre_Z)
})

// the token box: a brass-faced wooden box on the wall, its slot lit faintly from inside, with a little
// brass hood on its cornice whose bulb still lights the plate
#declare Slot_Glow = texture { pigment { srgb <1, .62, .3> } finish { diffuse 0 emission 1.2 } }
Part("coinInsert", union {
  box { <-.14, -.2, -.09>, <.14, .2, 0> M_Wood(<.28, .16, .09>) }
  object { Card("slotPlate.png", .2, .25, 1) translate <-.1, -.13, -.0902> }
  box { <-.16, .2, -.11>, <.16, .24, .01> M_Wood(<.22, .12, .07>) }
  box { <-.155, -.225, -.105>, <.155, -.2, .01> M_Wood(<.22, .12, .07>) }
  // the slot's raised brass lips and, deep inside, the glow of the box's own lamp
  difference {
    object { Rounded(<-.056, -.0115, -.1>, <.056, .0065, -.0885>, .003) }
    box { <-.045, -.0065, -.2>, <.045, .0015, 0> }
    texture { M_Brass }
  }
  box { <-.045, -.0065, -.085>, <.045, .0015, -.084> texture { Slot_Glow } }
  box { <-.045, -.0065, -.1>, <-.044, .0015, -.084> pigment { srgb .02 } }
  box { <.044, -.0065, -.1>, <.045, .0015, -.084> pigment { srgb .02 } }
  // the hood: a half drum of brass on two short arms over the cornice
  intersection {
    difference { cylinder { <-.09, 0, 0>, <.09, 0, 0>, .03 } cylinder { <-.1, 0, 0>, <.1, 0, 0>, .027 } }
    plane { -y, 0 } rotate 25 * x
    translate <0, .232, -.145>
  }
  cylinder { <-.075, .232, -.1>, <-.075, .232, -.15>, .005 }
  cylinder { <.075, .232, -.1>, <.075, .232, -.15>, .005 }
  texture { M_Brass }
  rotate -90 * y translate Slot
})
light_source { <0, .222, -.15> srgb C_Lamp_Amber * .9 spotlight point_at <0, -.06, -.09> radius 30 falloff 60
  fade_distance .35 fade_power 2 rotate -90 * y translate Slot }
Scenery(object { Table(.4, .3, .75, <.22, .13, .08>) rotate 90 * y translate Slot + <.2, -1.2, 0> })

// the rings picture, framed, on the right wall, with a brass picture lamp over it that still works
Scenery(union {
  cylinder { <-.02, 0, -.25>, <-.02, 0, .25>, .03 texture { M_Brass } }
  cylinder { <0, -.06, 0>, <-.12, 0, 0>, .01 texture { M_Brass } }
  rotate 0 translate <Right, Rings.y + .42, Rings.z>
})
light_source { <Right - .18, Rings.y + .4, Rings.z> srgb <1, .9, .75> * 1.6 spotlight point_at <Right, Rings.y - .1, Rings.z> radius 40 falloff 65
  fade_distance .6 fade_power 2 }
Part("rings", object { Framed_Print("rings.png", .6, .6) rotate 90 * y translate <Right, Rings.y - .3, Rings.z + .3> })

// ---- the theatre seats stacked along the wall, a rope barrier, programmes dropped on the runner

// An old theatre seat standing on the origin, its front to -z: a red velvet cushion and back on a
// shell of dark wood, a cast-iron standard at each side, two legs joined by a ring, with a pale
// wooden arm on top, a brass number plate on the back. It is drawn lighter than a seat in the dark
// of a theatre, so that out here its shape reads against the panelling.
#declare Seat_Velvet = texture { pigment { bozo scale .05 colour_map { [0 srgb <.62, .12, .1>] [1 srgb <.5, .09, .08>] } }
  normal { quilted .3 scale .025 } finish { diffuse .85 specular .15 roughness .06 } }
#declare Seat_Iron = texture { pigment { srgb <.11, .1, .09> } finish { diffuse .6 specular .45 roughness .015 } }
#declare Seat_Shell = M_Wood(<.3, .17, .09>)
#declare Seat_Arm = M_Wood(<.52, .34, .19>)
#macro Stacked_Seat()
  union {
    #for (X, -.27, .27, .54)
      union {
        union {
          box { <-.014, 0, -.21>, <.014, .6, -.17> }
          box { <-.014, 0, .15>, <.014, .9, .2> }
          box { <-.035, 0, -.24>, <.035, .03, .23> }
          torus { .1, .014 rotate 90 * z translate <0, .31, -.01> }
          texture { Seat_Iron }
        }
        torus { .1, .005 rotate 90 * z translate <.012, .31, -.01> texture { M_Brass } }
        object { Rounded(<-.036, .6, -.25>, <.036, .645, .17>, .016) texture { Seat_Arm } }
        translate X * x
      }
    #end
    object { Rounded(<-.25, .38, -.2>, <.25, .47, .15>, .035) texture { Seat_Velvet } }
    box { <-.255, .34, -.19>, <.255, .39, .14> texture { Seat_Shell } }
    union {
      object { Rounded(<-.25, .46, .1>, <.25, .96, .18>, .04) texture { Seat_Velvet } }
      box { <-.26, .44, .17>, <.26, .98, .22> texture { Seat_Shell } }
      box { <-.04, .8, .2205>, <.04, .84, .2215> texture { M_Brass } }
      rotate -9 * x translate <0, 0, .0>
    }
  }
#end

Scenery(union {
  // two seats on the boards, turned half towards the corridor, and a third set up on their cushions
  object { Stacked_Seat() rotate 42 * y translate <Right - .45, 0, 5.05> }
  object { Stacked_Seat() rotate 58 * y translate <Right - .36, 0, 5.9> }
  object { Stacked_Seat() rotate <0, 0, -4> rotate 50 * y translate <Right - .42, .47, 5.45> }
  #for (I, 0, 1)
    union {
      cylinder { 0, .9 * y, .025 } cylinder { 0, .03 * y, .12 } sphere { .92 * y, .04 }
      texture { M_Brass } translate <Left + .6, 0, 5.6 + I * 1.3>
    }
  #end
  intersection { torus { .7, .02 rotate 90 * x scale <1, .3, 1> } box { <-1, -1, -1>, <1, 0, 1> } rotate 90 * y translate <Left + .6, .88, 6.25> M_Fabric(<.45, .08, .07>) }
  object { Papers(3, .3, 51) translate <.1, .008, 2.5> }
  object { Papers(2, .2, 57) translate <-.3, .008, 6.8> }
  object { Carton(.5, .4, .35) rotate 30 * y translate <Left + .4, 0, 7.4> }
})
Marker("seats", <Right - .85, 0, 4.75>, <Right, 1.45, 6.2>)
Marker("window", Window_Min, Window_Max)

Kit_Finish()
