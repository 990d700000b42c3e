// The crazy zone, where the wing ends: a wide low room whose walls are written over floor to ceiling in
// one hand. A mattress and a nest of papers in the corner where someone lived; a notebook dropped in
// the middle of the floor. Three ways out: the boy's room on the left, the constellation room's door
// with its starry plate ahead, and on the right a rough passage to the wall of stones.
#include "kit.inc"
#include "halls.inc"

#declare Width = 5;
#declare Depth = 5.6;
#declare Height = 2.7;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = texture { Picture("scrawl.png", 1.4) finish { diffuse .8 } }
#declare Shell_Lower = texture { Picture("scrawl.png", 1.1) finish { diffuse .75 } }
#declare Shell_Floor = M_Linoleum(.9)
#declare Shell_Trim = M_Painted_Wood(<.3, .28, .22>)
#declare Shell_Dado = .9;

#declare Door_W = .9;  #declare Door_H = 2.05;
#declare Boy_Z = 3.4;          // the boy's room's doorway on the left wall
#declare Star_X = -.2;         // the constellation room's door in the back wall
#declare Rock_Z = 3.2;         // the passage on the right wall

#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end
#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z + Door_W> #end

Camera("main", <0, 1.6, .2>, <0, 1.0, Depth>, 80)

Outside(<.02, .02, .02>)

Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Door_W, Door_H) On_Left_Wall(Boy_Z) }
    object { Door_Opening(Door_W, Door_H) translate <Star_X - Door_W / 2, 0, Depth> }
    box { <Right - .1, 0, Rock_Z>, <Right + .5, 2.1, Rock_Z + 1.1> }
  })
)

// ---- light: a bare bulb on its flex, the cold of the boy's room's television through its doorway
Scenery(union {
  cylinder { <.3, Height, 2.4>, <.3, 1.95, 2.4>, .005 pigment { srgb .1 } }
  Lamp_Bulb(<.3, 1.92, 2.4>, .45)
})
Fill_Light(<0, 2.2, .8>, <.5, .5, .5>, .5)
light_source { <Left - 1, 1.3, Boy_Z + .45> srgb <.5, .6, .75> fade_distance 1 fade_power 2 }

// beyond the left doorway, the boy's room: dark, lit blue
Scenery(union {
  box { <Left - 3, -.1, Boy_Z - 1>, <Left, 0, Boy_Z + 2> M_Linoleum(.9) }
  box { <Left - 2.6, 0, Boy_Z - 1>, <Left - 2.5, 2.7, Boy_Z + 2> M_Wash(<.3, .33, .4>) }
})
Scenery(object { Door_Frame(Door_W, Door_H) On_Left_Wall(Boy_Z) })
Marker("boyDoorway", <Left, 0, Boy_Z>, <Left, Door_H, Boy_Z + Door_W>)

#declare Door_Paint = texture { pigment { srgb <.08, .14, .36> } finish { diffuse .75 specular .35 roughness .03 } }
// the constellation room's door: shut, dark blue, a plate of stars on it and a keyhole
Part("constellationRoomDoor", union {
  object { Door(Door_W, Door_H, 0, false) }
  object { Card("starPlate.png", .38, .2, .5) translate <Door_W / 2 - .19, 1.42, .0145> }
  translate <Star_X - Door_W / 2, 0, Depth>
})

// the passage to the wall of stones: rough rock inside the opening
Scenery(union {
  box { <Right - .05, -.1, Rock_Z - .2>, <Right + 1.6, 0, Rock_Z + 1.3> M_Concrete(<.35, .32, .28>) }
  box { <Right + 1.2, 0, Rock_Z - .2>, <Right + 1.3, 2.1, Rock_Z + 1.3> pigment { granite scale .3 colour_map { [0 srgb <.35, .31, .26>] [1 srgb <.55, .5, .42>] } } normal { granite .6 scale .2 } }
  box { <Right, 0, Rock_Z - .1>, <Right + 1.3, 2.1, Rock_Z> M_Concrete(<.4, .37, .32>) }
  box { <Right, 0, Rock_Z + 1.1>, <Right + 1.3, 2.1, Rock_Z + 1.2> M_Concrete(<.4, .37, .32>) }
  box { <Right, 2.1, Rock_Z - .1>, <Right + 1.3, 2.2, Rock_Z + 1.2> M_Concrete(<.4, .37, .32>) }
})
light_source { <Right + .8, 1.8, Rock_Z + .55> srgb C_Lamp_Amber * .6 fade_distance .8 fade_power 2 }
Marker("rockPassage", <Right, 0, Rock_Z>, <Right, 2.1, Rock_Z + 1.1>)
Marker("secretWriting", <1.2, 1.3, Depth>, <2.2, 1.95, Depth>)

// ---- the nest in the corner: a mattress, blankets, papers; the notebook on the floor
Scenery(union {
  object { Mattress(1.9, .85, .16) rotate 90 * y translate <Left + .5, 0, Depth - 1.2> }
  object { Drape(.9, .6, <.4, .32, .28>) rotate 90 * x translate <Left + .3, .2, Depth - .9> }
  object { Papers(8, .8, 61) translate <Left + 1.2, .005, 3.4> }
  object { Papers(6, .6, 67) translate <1.1, .005, 1.8> }
  object { Books(4, 5) translate <Left + .4, 0, Depth - 1.8> }
})
Marker("nest", <Left + .2, 0, Depth - 2.1>, <Left + 1.6, .6, Depth - .2>)
Part("book", object { Book(.17, .24, .03, <.45, .2, .12>) rotate 25 * y translate <-.15, .001, 3.1> })

Kit_Finish()
