// The pin-lock room: a strongroom behind the waiting room, riveted steel to shoulder height and
// bare concrete above. On its far wall three keypads in a row, each with its letter and sign (A the
// pyramid, B the half sun, C the eye) and a green lamp over it that lights when its code is given.
// A bench, a fire bucket and the pipes that feed the laser door.
#include "kit.inc"
#include "halls.inc"

#declare Width = 3.6;
#declare Depth = 3.2;
#declare Height = 2.6;
#declare Right = Width / 2;
#declare Left = -Width / 2;
#declare Back = Depth;

#declare Shell_Upper = M_Concrete(<.42, .42, .4>)
#declare Shell_Lower = M_Gloss(<.44, .5, .48>)
#declare Shell_Floor = M_Concrete(<.3, .29, .27>)
#declare Shell_Ceiling = M_Concrete(<.4, .4, .38>)
#declare Shell_Trim = M_Steel
#declare Shell_Dado = 1.6;

Camera("main", <0, 1.5, .25>, <0, 1.25, Back>, 70)

Outside(<.02, .02, .02>)
Scenery(Shell(Width, Depth, Height, box { 0, 0 }))

Scenery(object { Bulkhead(<.85, .9, 1>, 1) translate <0, 2.3, Back> })
Fill_Light(<0, 2.0, .5>, <.6, .66, .7>, .85)
Fill_Light(<-1, 1.4, 2.2>, <.7, .65, .55>, .2)

// rivets along the steel's seams
Scenery(union {
  #for (X, Left + .1, Right, .3)
    sphere { <X, 1.58, Back - .005>, .012 }
    sphere { <X, .1, Back - .005>, .012 }
  #end
  #for (Y, .4, 1.5, .4) #for (X, -1.5, 1.6, 1.0) box { <X - .002, 0, Back - .006>, <X + .002, 1.6, Back - .002> } #end #end
  texture { M_Steel }
})

#declare Pad_W = .24;  #declare Pad_H = .4;
#macro Pad_At(I) <(I - 1) * .78, 1.0, Back> #end
#declare Lamp_Y = 1.62;
#macro Lamp_At(I) <(I - 1) * .78, Lamp_Y, Back> #end
// The keypads' faces named in full, so that art/make sees that the views read them.
#declare Pads = array[3] { "padA.png", "padB.png", "padC.png" }
#for (I, 0, 2)
  Scenery(union {
    // the keypad's steel case, its face a card, a conduit up to the lamp
    box { Pad_At(I) + <-Pad_W / 2 - .02, -.02, -.04>, Pad_At(I) + <Pad_W / 2 + .02, Pad_H + .02, 0> texture { M_Steel } }
    object { Card(Pads[I], Pad_W, Pad_H, 1) translate Pad_At(I) + <-Pad_W / 2, 0, -.0405> }
    cylinder { Pad_At(I) + <0, Pad_H + .02, -.02>, Lamp_At(I) + <0, -.05, -.02>, .012 texture { M_Steel } }
    // the lamp's cup, the lamp dark in it
    cylinder { Lamp_At(I), Lamp_At(I) - .04 * z, .06 M_Enamel(<.15, .16, .15>) }
    sphere { Lamp_At(I) - .04 * z, .045 pigment { srgb <.05, .12, .07> } finish { specular .8 roughness .01 } }
  })
  Marker(concat("pinLock", chr(65 + I)), Pad_At(I) + <-Pad_W / 2 - .02, -.02, -.04>, Pad_At(I) + <Pad_W / 2 + .02, Pad_H + .02, 0>)
#end
#macro Lit_Lamp(I)
  union {
    sphere { Lamp_At(I) - .04 * z, .047 pigment { srgb <.3, 1, .45> } finish { emission 1.4 diffuse 0 } no_shadow }
    light_source { Lamp_At(I) - .25 * z srgb <.2, .9, .35> * .4 fade_distance .5 fade_power 2 }
  }
#end
Part("greenlightA", object { Lit_Lamp(0) })
Part("greenlightB", object { Lit_Lamp(1) })
Part("greenlightC", object { Lit_Lamp(2) })

// the pipes out through the left wall, towards the laser door
Scenery(union {
  cylinder { <-1.2, 2.0, Back - .08>, <1.2, 2.0, Back - .08>, .035 }
  cylinder { <-1.2, 2.0, Back - .08>, <Left, 2.0, Back - .08>, .035 }
  cylinder { <-1.2, 1.88, Back - .07>, <Left, 1.88, Back - .07>, .022 }
  #for (I, 0, 2) cylinder { Lamp_At(I) + <0, .06, -.04>, <(I - 1) * .78, 1.88, Back - .07>, .01 } #end
  texture { M_Steel }
})
// a bench along the right wall, a fire bucket by it, a stencilled warning
Scenery(union {
  box { <Right - .45, .42, .8>, <Right - .05, .46, 2.6> M_Wood(<.3, .2, .12>) }
  #for (Z, .9, 2.6, 1.6) box { <Right - .42, 0, Z>, <Right - .08, .42, Z + .05> texture { M_Steel } } #end
  object { Bucket() translate <Right - .3, 0, 2.85> }
})
Scenery(object { Card("stencil.png", .9, .14, 0) translate <-.45, .3, Back - .001> })

Kit_Finish()
