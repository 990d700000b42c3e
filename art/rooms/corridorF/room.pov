// Corridor F, the first stretch behind the laser door: bare board-marked concrete, a drain down the
// middle, cold tubes of which one has died. White gowns still hang on a row of hooks along the left
// wall, as if their patients had just stepped out. At the end the rings room's doorway, the red sun of
// its lock painted over it.
#include "kit.inc"
#include "halls.inc"

#declare Width = 2.2;
#declare Depth = 9;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Concrete(<.55, .56, .53>)
#declare Shell_Lower = M_Concrete(<.45, .46, .44>)
#declare Shell_Floor = M_Concrete(<.36, .36, .35>)
#declare Shell_Trim = M_Enamel(<.3, .32, .3>)
#declare Shell_Dado = .9;

#declare Door_W = 1.1;  #declare Door_H = 2.15;

#declare Main_Eye = <.1, 1.58, .35>;
Camera("main", Main_Eye, <0, 1.3, Depth>, 70)
// the doorway close, for the rings room's own view of it
Camera("concentricCirclePuzzle", <.05, 1.6, Depth - 2.6>, <0, 1.55, Depth>, 66)

Outside(<.02, .02, .03>)

Scenery(
  Shell(Width, Depth, Height, union {
    box { <-Door_W / 2, 0, Depth - .1>, <Door_W / 2, Door_H, Depth + .5> }
  })
)
// the drain channel and its grate down the middle
Scenery(union {
  box { <-.08, -.01, .3>, <.08, .004, Depth - .3> texture { M_Steel } }
  #for (Z, .35, Depth - .35, .06) box { <-.075, .004, Z>, <.075, .008, Z + .02> texture { M_Steel } } #end
})

// ---- light: two tubes, the nearer one dead, and the amber of the rings room's lamp through the doorway
Scenery(object { Fluorescent_Tube(1.2, 0) rotate 90 * y translate <0, Height, 2.2> })
Scenery(object { Fluorescent_Tube(1.2, .85) rotate 90 * y translate <0, Height, 5.8> })
Fill_Light(<0, 2.2, .8>, <.5, .58, .6>, .7)
light_source { <0, 1.9, Depth + 1.2> srgb C_Lamp_Amber * 1.2 fade_distance 1 fade_power 2 }

// beyond the doorway: the rings room's dark floor, a glint of its heavy door
Scenery(union {
  box { <-2, -.1, Depth + .15>, <2, 0, Depth + 3> M_Concrete(<.3, .29, .27>) }
  box { <-2, 0, Depth + 2.6>, <2, 2.8, Depth + 2.7> M_Concrete(<.38, .36, .33>) }
  box { <-.55, .05, Depth + 2.55>, <.55, 2.1, Depth + 2.6> texture { M_Steel } }
})
Part("doorway", box { <-Door_W / 2, 0, Depth - .05>, <Door_W / 2, Door_H, Depth> pigment { rgbt 1 } })
Scenery(object { Card("sun.png", 1.0, .5, 0) translate <-.5, Door_H + .08, Depth - .005> })
Scenery(object { Door_Frame(Door_W, Door_H) translate <-Door_W / 2, 0, Depth> })

// ---- the row of hooks with the white gowns, a trolley of folded sheets, a bucket by the drain
Scenery(union {
  box { <Left, 1.62, 1.2>, <Left + .03, 1.7, 6.4> M_Painted_Wood(<.35, .33, .28>) }
  #for (I, 0, 4)
    union {
      cylinder { <Left + .02, 1.66, 0>, <Left + .1, 1.68, 0>, .008 texture { M_Steel } }
      object { Drape(.5, 1.15, <.82, .82, .78>) rotate 90 * y translate <Left + .08, .52, 0> }
      translate (1.6 + I * 1.05) * z
    }
  #end
})
Scenery(object { Table(.9, .5, .8, <.5, .5, .48>) rotate 90 * y translate <Right - .35, 0, 4.2> })
Scenery(object { Papers(4, .2, 13) translate <Right - .35, .81, 4.6> })
Scenery(object { Bucket() translate <.35, 0, 3.1> })
Scenery(object { Puddle(.35, 5) translate <.1, .002, 3.4> })
Marker("gowns", <Left, .5, 1.5>, <Left + .3, 1.7, 6.4>)
Marker("trolley", <Right - .6, 0, 3.7>, <Right, .9, 5.2>)

Kit_Finish()
