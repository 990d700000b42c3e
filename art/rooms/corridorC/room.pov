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
Camera("thumbprintScanner", Scanner + <.3, 0, 0>, Scanner, 46)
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

// the thumb scanner: a grey box by the office door, its glass pad lit green
Part("scanner", union {
  object { Wall_Box(.16, .24, .05) translate -.12 * y }
  object { Glowing("scannerPad.png", .1, .125, .9) translate <-.05, -.07, -.0505> }
  box { <-.05, .085, -.052>, <.05, .1, -.05> pigment { srgb .1 } }
  rotate -90 * y translate Scanner
})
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
