// Corridor C, the hub of the wing: long and warm, cream wash over green gloss, the old chequered
// lino. One globe of three still burns amber over the offices. On the left the nursery's door with
// children's drawings beside it, then the offices behind their thumb scanner; on the right the day
// room. A wheelchair stands abandoned halfway, facing the wall. At the far end an arch opens on the
// cold light of wing D.
#include "kit.inc"
#include "halls.inc"

#declare Width = 2.4;
#declare Depth = 10;
#declare Height = 2.75;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.6, .62, .55>)
#declare Shell_Lower = M_Gloss(C_Bottle_Green * .95)
#declare Shell_Dado = 1.2;

#declare Nursery_Z = 1.9;  #declare Door_W = .9;  #declare Door_H = 2.05;
#declare Office_Z = 5.3;
#declare Day_Z = 3.5;
#declare Arch_W = 1.3;  #declare Arch_H = 2.25;
#declare Scanner = <Left, 1.3, Office_Z + Door_W + .22>;  // the scanner's middle on the wall

#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end
#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z + Door_W> #end

#declare Main_Eye = <.15, 1.58, .35>;
Camera("main", Main_Eye, <-.05, 1.2, Depth>, 70)
// the office door square on from across the corridor, the scanner at its right
Camera("officeDoor", <.75, 1.45, Office_Z + .62>, <Left, 1.2, Office_Z + .62>, 62)
Camera("thumbprintScanner", Scanner + <.3, -.0125, .012>, Scanner + <0, -.0125, .012>, 52)
// the nursery's and the day room's doors up close, for the door close-up screen (drawn 480 by 360)
Camera_Tall("nurseryDoor", <.75, 1.3, Nursery_Z + Door_W / 2>, <Left, 1.12, Nursery_Z + Door_W / 2>, 64)
Camera_Tall("tvRoomDoor", <-.75, 1.3, Day_Z + Door_W / 2>, <Right, 1.12, Day_Z + Door_W / 2>, 64)

Outside(<.05, .06, .08>)

Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Door_W, Door_H) On_Left_Wall(Nursery_Z) }
    object { Door_Opening(Door_W, Door_H) On_Left_Wall(Office_Z) }
    object { Door_Opening(Door_W, Door_H) On_Right_Wall(Day_Z) }
    box { <-Arch_W / 2, 0, Depth - .1>, <Arch_W / 2, Arch_H, Depth + .5> }
  })
)

// ---- light: one amber globe still burns over the office door, one over the arch is dead, the nearest
// glows weakly; wing D's tubes throw cold light through the arch.
Scenery(object { Globe_Lamp(.45, .25) translate <0, Height, 1.6> })
Scenery(object { Globe_Lamp(.45, .55) translate <0, Height, 5.6> })
Scenery(object { Globe_Lamp(.45, 0) translate <0, Height, 8.6> })
Fill_Light(<.2, 2.2, .6>, <.5, .6, .66>, .9)
Fill_Light(<0, 1.8, 8>, <.5, .55, .62>, .35)

// beyond the arch: a bare turn of wing D, lit by a tube out of sight
Scenery(union {
  box { <-2, -.1, Depth + .15>, <2, 0, Depth + 2> M_Concrete(<.42, .43, .42>) }
  box { <-2, 0, Depth + 1.9>, <2, 2.7, Depth + 2> M_Wash(<.5, .55, .56>) }
  box { <-2.1, 0, Depth + .15>, <-2, 2.7, Depth + 2> M_Wash(<.5, .55, .56>) }
  box { <-2, 2.6, Depth + .15>, <2, 2.7, Depth + 2> texture { M_Soot } }
  light_source { <1.2, 2.3, Depth + 1> srgb <.7, .85, .9> * 1.3 fade_distance 1.2 fade_power 2 }
})
Scenery(object { Card("signD.png", .64, .2, 0) translate <-.32, Arch_H + .12, Depth - .002> })
Marker("corridorD", <-Arch_W / 2, 0, Depth>, <Arch_W / 2, Arch_H, Depth>)

// ---- the doors
#declare Door_Paint = M_Enamel(<.62, .55, .4>)
Part("nurseryDoor", object { Named_Door(Door_W, Door_H, 0, false, "plateNursery.png", .48, .16) On_Left_Wall(Nursery_Z) })
Scenery(object { Card("drawings.png", .7, .35, 0) rotate 2 * z rotate -90 * y translate <Left + .002, 1.3, Nursery_Z + Door_W + .12> })
#declare Door_Paint = M_Enamel(<.36, .3, .26>)
Part("officeDoor", object { Named_Door(Door_W, Door_H, 0, true, "plateOffice.png", .48, .16) On_Left_Wall(Office_Z) })
#declare Door_Paint = M_Enamel(C_Bottle_Green * 1.1)
Part("dayRoomDoor", object { Named_Door(Door_W, Door_H, 0, false, "plateDayRoom.png", .48, .16) On_Right_Wall(Day_Z) })

// the thumb scanner: a gunmetal housing on a screwed backplate by the office door, its tall glass pad
// lit green in a rubber bezel, two lamps and a speaker's slots beside it (the red lamp dark), an
// engraved plate under it, and its cable run down the wall in a clipped conduit. The close-up sees the
// pad from top to bottom, as the scan line that crosses it runs down the whole picture.
Part("scanner", union {
  union {
    Rounded(<-.1, -.18, -.008>, <.12, .15, 0>, .004)
    #for (X, 0, 1) #for (Y, -1, 1, 2)
      cylinder { <-.085 + X * .19, -.015 + Y * .15, -.0095>, <-.085 + X * .19, -.015 + Y * .15, -.007>, .0055 texture { pigment { srgb .55 } finish { specular .6 roughness .01 metallic } } }
      box { <-.004, -.0007, -.0101>, <.004, .0007, -.0094> rotate (30 + 70 * X + 25 * Y) * z translate <-.085 + X * .19, -.015 + Y * .15, 0> pigment { srgb .12 } }
    #end #end
    texture { M_Steel }
  }
  difference {
    Rounded(<-.075, -.145, -.056>, <.1, .105, -.008>, .012)
    box { <-.05, -.09, -.07>, <.05, .065, -.05> }
    texture { pigment { srgb <.26, .28, .29> } normal { granite .08 scale .02 } finish { diffuse .6 specular .35 roughness .025 } }
  }
  difference {
    box { <-.058, -.098, -.06>, <.058, .073, -.052> }
    box { <-.05, -.09, -.07>, <.05, .065, -.05> }
    texture { M_Black_Rubber }
  }
  object { Glowing("scannerPad.png", .1, .155, .9) translate <-.05, -.09, -.0566> }
  // the two lamps and a speaker's slots beside the pad
  sphere { <.079, .045, -.056>, .006 pigment { srgb <.45, 1, .6> } finish { emission .9 specular .6 roughness .01 } no_shadow }
  sphere { <.079, .02, -.056>, .006 pigment { srgb <.35, .05, .04> } finish { specular .6 roughness .01 } }
  #for (I, 0, 4) box { <.072, -.06 + I * .012, -.0575>, <.086, -.055 + I * .012, -.0555> pigment { srgb .05 } } #end
  object { Card("scannerLabel.png", .096, .03, 1) translate <-.048, -.135, -.0556> }
  // the conduit from the housing's foot down to the skirting, clipped to the wall
  cylinder { <.045, -.145, -.014>, <.045, -1.3, -.014>, .011 M_Enamel(<.55, .56, .52>) }
  #for (Y, -.35, -1.2, -.3) box { <.03, Y - .008, -.027>, <.06, Y + .008, -.001> texture { M_Steel } } #end
  rotate -90 * y translate Scanner
})
// the pad alone, for its touch area
Marker("pad", Scanner + <.05, -.09, -.05>, Scanner + <.06, .065, .05>)
light_source { Scanner + <.12, 0, 0> srgb <.3, .9, .55> * .35 fade_distance .25 fade_power 2 }

// ---- furniture and what was left
Scenery(object { Radiator(10, .55) rotate 90 * y translate <Right, 0, 1.6> })
Part("wheelchair", object { Wheelchair() rotate -70 * y translate <Right - .45, 0, 6.4> })
Scenery(union {
  // a bench under the drawings, a blanket dropped by the wheelchair, papers drifted to the skirting
  object { Table(1.2, .35, .45, <.3, .24, .18>) rotate 90 * y translate <Left + .25, 0, 3.6> }
  superellipsoid { <.3, .2> scale <.3, .03, .22> rotate <3, 30, 0> translate <Right - .8, .03, 5.9> M_Fabric(<.35, .14, .12>) }
  object { Papers(5, .4, 8) translate <Left + .5, .001, 4.6> }
  object { Papers(3, .3, 12) translate <.5, .001, 8.2> }
  object { Carton(.4, .3, .32) rotate 20 * y translate <Right - .3, 0, 8.8> }
  object { Bottle(.22, <.3, .35, .2>) rotate 90 * z translate <.1, .05, 4.1> }
})
Marker("radiator", <Right - .2, 0, 1.55>, <Right, .7, 2.25>)
Marker("drawings", <Left, 1.3, Nursery_Z + Door_W + .1>, <Left + .01, 1.65, Nursery_Z + Door_W + .85>)

Kit_Finish()
