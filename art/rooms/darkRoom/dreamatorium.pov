// The room behind the theatre's doors: a round playroom painted as a night sky, cushions and beanbags
// on a soft floor, a star projector on a stand in the middle still turning out its dots, and a jigsaw
// piece left on the nearest beanbag.
#include "kit.inc"
#include "halls.inc"

#declare R = 2.6;
#declare Height = 2.8;

Camera("main", <0, 1.45, -2.1>, <0, 1.05, 1.5>, 76)
Outside(<0, 0, 0>)

Scenery(union {
  difference { cylinder { -.1 * y, Height * y, R + .1 } cylinder { 0, (Height - .01) * y, R }
    texture { pigment { image_map { png "dreamSky.png" map_type 2 interpolate 2 } scale <1, Height, 1> } finish { diffuse .8 emission .3 } } }
  cylinder { 0, .01 * y, R texture { pigment { bozo scale .3 colour_map { [0 srgb <.2, .18, .32>] [1 srgb <.16, .14, .26>] } } normal { bumps .3 scale .05 } finish { diffuse .85 } } }
  // the way in behind us, and a low painted moon over the cushions
  object { Beanbag(<.5, .25, .3>) translate <-1.2, 0, .6> }
  object { Beanbag(<.25, .35, .5>) translate <1.3, 0, .9> }
  object { Beanbag(<.55, .5, .2>) scale .8 translate <.2, 0, 1.8> }
  #for (I, 0, 6) superellipsoid { <.6, .6> scale <.22, .08, .22> rotate (I * 50) * y translate <-1.8 + I * .55, .08, 1.2 + mod(I, 3) * .3> M_Fabric(<.4 + .05 * mod(I, 3), .3, .45>) } #end
})
// the star projector: a pierced ball on a stand, its lamp inside throwing dots on the walls
Scenery(union {
  cylinder { 0, .8 * y, .02 texture { M_Brass } }
  cylinder { 0, .02 * y, .18 texture { M_Brass } }
  difference {
    sphere { .95 * y, .16 }
    sphere { .95 * y, .15 }
    #for (I, 0, 60) cylinder { .95 * y, .95 * y + vrotate(<.2, 0, 0>, <0, I * 47, I * 29>), .005 } #end
    texture { pigment { srgb <.2, .16, .3> } finish { specular .4 roughness .02 } }
  }
  light_source { .95 * y srgb <.85, .8, 1> * 1.2 fade_distance 1 fade_power 2 }
  translate <0, 0, .4>
})
Fill_Light(<0, 2.3, -1.5>, <.5, .5, .7>, 1.6)
Fill_Light(<0, 1.5, 1.2>, <.6, .5, .7>, .8)
// piece one of the nursery's jigsaw, fallen on the near beanbag
Part("puzzlePiece", box { <0, 0, 0>, <.2, .01, .2> texture { pigment { image_map { png "jigsaw.png" interpolate 2 } scale <4, 3, 1> * .2 } finish { diffuse .8 specular .2 } rotate 90 * x translate <-.2, 0, -.4> }
  translate <-.1, 0, -.1> rotate <-45, 20, 0> translate <-1.1, .66, .3> })
light_source { <-.9, 1.3, -.3> srgb <.8, .75, .9> * .5 fade_distance .8 fade_power 2 }
Marker("projector", <-.2, 0, .2>, <.2, 1.12, .6>)

Kit_Finish()
