// The secret room behind the reception's steel door: a narrow store that someone lived in. Bare
// plaster, a camp bed, a chair turned to the back wall, boxes of files, a dead bulb; the only light
// comes through the open door from the reception. On the back wall, in ink that only ultraviolet
// shows, the third pin lock's mark and its code, in the same hand as every other message.
#include "kit.inc"
#include "halls.inc"

#declare Width = 2.8;
#declare Depth = 3.4;
#declare Height = 2.7;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Plaster(<.62, .6, .56>)
#declare Shell_Lower = M_Plaster(<.5, .48, .44>)
#declare Shell_Floor = M_Concrete(<.4, .38, .35>)
#declare Shell_Dado = .9;

#declare Writing = <-.8, .85, Depth>;  // the writing's bottom left on the back wall
#declare Writing_W = 1.6;  #declare Writing_H = 1.2;

Camera("main", <.15, 1.55, .35>, <-.05, 1.15, Depth>, 80)

Outside(<.02, .02, .03>)

Scenery(Shell(Width, Depth, Height, union { box { <-.5, 0, -.3>, <.5, 2.1, .3> } }))
// the reception's light through the door behind, and a faint fill so that nothing drops to black
// The reception's light through the door behind: a small source, so that the doorway lays a sharp
// slab of light down the floor and up the back wall's foot, and the corners keep their dark; a faint
// cold fill so that nothing drops to black.
light_source { <.05, 1.75, -1.1> srgb <.8, .74, .6> * 1.9 area_light .25 * x, .25 * y, Kit_Area_Samples, Kit_Area_Samples adaptive 0 fade_distance 2.4 fade_power 2 }
Fill_Light(<0, 2.2, 1.5>, <.45, .5, .62>, .26)
// the flex of a bulb long gone
Scenery(cylinder { <0, Height, 1.7>, <0, Height - .45, 1.7>, .004 pigment { srgb .05 } })

Scenery(union {
  // the camp bed along the left wall, a grey blanket
  union {
    box { <-.4, .32, -1>, <.4, .36, 1> M_Fabric(<.35, .36, .36>) }
    #for (Z, -1, 1, 2) #for (X, -1, 1, 2) cylinder { <X * .38, 0, Z * .95>, <X * .38, .33, Z * .95>, .015 texture { M_Steel } } #end #end
    translate <Left + .45, 0, 2.3>
  }
  // the chair facing the wall, as if someone sat and read it
  object { Chair() rotate 180 * y translate <.1, 0, Depth - .9> }
  // boxes of files stacked on the right
  object { Carton(.45, .35, .32) translate <Right - .35, 0, 2.5> }
  object { Carton(.42, .33, .3) rotate 8 * y translate <Right - .35, .32, 2.52> }
  object { Carton(.45, .35, .32) rotate -5 * y translate <Right - .35, 0, 3.0> }
  object { Papers(5, .3, 91) translate <.35, .001, 2.6> }
  // a crate by the bed for a table: a candle burnt down, a notebook
  object { Carton(.35, .3, .4) translate <Left + 1.05, 0, 3.0> }
  cylinder { <Left + 1.0, .4, 2.95>, <Left + 1.0, .46, 2.95>, .02 pigment { srgb <.85, .82, .7> } }
  box { <Left + 1.06, .4, 2.9>, <Left + 1.2, .415, 3.1> pigment { srgb <.2, .25, .35> } }
  // pencil marks on the wall: days counted in fives, the only writing seen without the torch
  union {
    #for (G, 0, 5) #for (I, 0, 3)
      box { <G * .09 + I * .016, 0, -.002>, <G * .09 + I * .016 + .004, .07, -.001> }
    #end box { <G * .09 - .005, .03, -.0022>, <G * .09 + .06, .04, -.0012> rotate 0 } #end
    pigment { srgb <.25, .24, .24> }
    translate <Right - .9, 1.55, Depth>
  }
})
// ---- what tells that the back wall was written on: a patch scrubbed paler than the grime round it,
// ruled faintly in pencil for lines of writing that do not show, the ink run in thin drips from its
// foot, and on the floor beneath it the bottle, the brush and the rag. The patch stops at the dado
// rail: the scrubbing was of the plaster above it.
Scenery(union {
  box { <0, Shell_Dado + .04 - Writing.y + .08, -.0065>, <Writing_W + .2, Writing_H + .16, -.006>
    pigment { boxed scale <(Writing_W + .2) / 2, (Writing_H + .16) / 2, 1> translate <(Writing_W + .2) / 2, (Writing_H + .16) / 2, 0>
      turbulence .08 colour_map { [0 srgbt <.78, .77, .72, 1>] [.12 srgbt <.8, .79, .74, .8>] [1 srgbt <.82, .81, .76, .72>] } }
    finish { diffuse .8 } no_shadow translate <-.1, -.08, 0> }
  #for (I, 0, 7)
    box { <.04, .1 + I * .14, -.0085>, <Writing_W - .04 - mod(I * 37, 5) * .05, .103 + I * .14, -.008> pigment { srgbt <.3, .3, .32, .4> } no_shadow }
  #end
  #declare Drip = seed(17);
  #for (I, 0, 8)
    #local X = .12 + I * .17 + rand(Drip) * .08;
    #local L = .05 + rand(Drip) * .22;
    box { <X, -L - .06, -.02>, <X + .004, 0, -.0045> pigment { srgbt <.26, .18, .32, .3> } no_shadow }
    sphere { <0, 0, 0>, .0045 scale <1, 1.5, 1> translate <X + .002, -L - .06, -.0045> pigment { srgbt <.26, .18, .32, .3> } no_shadow }
  #end
  translate Writing
})
Scenery(union {
  // the ink bottle, its label gone, and the brush across its mouth
  object { Bottle(.12, <.16, .1, .22>) translate <.42, 0, Depth - .28> }
  cylinder { <.33, .12, Depth - .3>, <.54, .118, Depth - .24>, .005 M_Wood(<.4, .25, .12>) }
  // the rag, stiff with it
  superellipsoid { <.5, .4> scale <.13, .02, .09> rotate 25 * y translate <.62, .015, Depth - .45> M_Fabric(<.36, .3, .4>) }
  // a pillow and the blanket folded on the camp bed
  superellipsoid { <.6, .7> scale <.32, .06, .17> rotate 90 * y translate <Left + .45, .42, 3.05> M_Fabric(<.62, .6, .54>) }
  superellipsoid { <.25, .2> scale <.36, .05, .3> rotate 4 * y translate <Left + .45, .41, 1.95> M_Fabric(<.26, .3, .28>) normal { wrinkles 1 scale .1 } }
  // a coat left on a nail by the door
  superellipsoid { <.4, .6> scale <.2, .45, .06> translate <Right - .04, 1.3, .9> rotate 0 M_Fabric(<.28, .26, .22>) }
})
// the ultraviolet ink: it glows only in the layer that the torch reveals
Part("uvWall", object { Glowing("uvWriting.png", Writing_W, Writing_H, 1.2) translate Writing })
Marker("writing", Writing, Writing + <Writing_W, Writing_H, 0>)

Kit_Finish()
