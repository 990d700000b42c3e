// Corridor G, beyond the rings room's door: older than F, bottle-green glazed tiles to the ceiling, a
// wet floor that holds the light of one caged lamp, and pipes that drip. Someone has chalked tally
// marks, hundreds of them, along the right wall. At the end the crazy zone's doorway, papers spilling
// out of it.
#include "kit.inc"
#include "halls.inc"

#declare Width = 2.0;
#declare Depth = 8;
#declare Height = 2.6;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Gloss(C_Bottle_Green * 1.05)
#declare Shell_Lower = M_Gloss(C_Bottle_Green * .8)
#declare Shell_Floor = M_Terrazzo(<.3, .32, .3>)
#declare Shell_Trim = M_Enamel(<.16, .2, .17>)
#declare Shell_Dado = 1.2;

#declare Door_W = 1.0;  #declare Door_H = 2.1;

Camera("main", <.1, 1.55, .3>, <0, 1.25, Depth>, 70)

Outside(<.02, .02, .02>)

Scenery(
  Shell(Width, Depth, Height, union {
    box { <-Door_W / 2, 0, Depth - .1>, <Door_W / 2, Door_H, Depth + .5> }
  })
)
Scenery(object { Door_Frame(Door_W, Door_H) translate <-Door_W / 2, 0, Depth> })

// ---- light: one caged lamp halfway, a sick yellow spill from the crazy zone
Scenery(object { Bulkhead(<.9, .85, .6>, .8) rotate -90 * y translate <Left, 2.0, 3.8> })
Fill_Light(<0, 2, .8>, <.45, .55, .5>, .7)
light_source { <0, 1.7, Depth + 1.4> srgb <1, .8, .45> * 1.1 fade_distance 1 fade_power 2 }

// beyond the doorway: the crazy zone's floor, papers everywhere
Scenery(union {
  box { <-3, -.1, Depth + .15>, <3, 0, Depth + 3> M_Linoleum(.9) }
  box { <-3, 0, Depth + 2.8>, <3, 2.6, Depth + 2.9> M_Wash(<.62, .58, .48>) }
  object { Papers(6, .6, 41) translate <0, .005, Depth + 1> }
})
Scenery(object { Papers(5, .5, 31) translate <0, .005, Depth - .6> })
Scenery(object { Papers(2, .3, 37) translate <-.3, .005, Depth - 2> })

// ---- the pipes along the ceiling, a puddle under their drip, the chalked tallies
Scenery(union {
  cylinder { <Right - .12, Height - .12, 0>, <Right - .12, Height - .12, Depth>, .05 }
  cylinder { <Right - .25, Height - .1, 0>, <Right - .25, Height - .1, Depth>, .035 }
  texture { M_Steel }
})
Scenery(object { Puddle(.45, 9) translate <.3, .002, 3.2> })
Scenery(object { Puddle(.3, 12) translate <-.2, .002, 5.6> })
Scenery(union {
  #for (Z, .8, 6.8, .12)
    #for (Y, 1.3, 1.9, .2)
      box { <Right - .003, Y, Z>, <Right, Y + .1, Z + .007> }
    #end
    box { <Right - .003, 1.35 + mod(Z * 7, .5), Z - .05>, <Right, 1.36 + mod(Z * 7, .5), Z + .55> }
  #end
  pigment { srgb <.6, .62, .58> } finish { diffuse .8 }
})
Marker("tallies", <Right, 1.2, .8>, <Right, 2.0, 6.8>)
Marker("doorway", <-Door_W / 2, 0, Depth>, <Door_W / 2, Door_H, Depth>)

Kit_Finish()
