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
light_source { <0, 1.8, -.8> srgb <.72, .74, .66> * 1.3 area_light .8 * x, .8 * y, Kit_Area_Samples, Kit_Area_Samples adaptive 0 fade_distance 2.2 fade_power 2 }
Fill_Light(<0, 2.2, 1.5>, <.5, .52, .6>, .4)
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
// the ultraviolet ink: it glows only in the layer that the torch reveals
Part("uvWall", object { Glowing("uvWriting.png", Writing_W, Writing_H, 1.2) translate Writing })
Marker("writing", Writing, Writing + <Writing_W, Writing_H, 0>)

Kit_Finish()
