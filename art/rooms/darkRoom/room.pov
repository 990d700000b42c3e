// The little theatre behind the token box: a black box of a room with a few rows of plush seats. Four
// plain doors stand side by side in the far wall, numbered 1 to 4 over their lintels; the projector
// behind us throws its riddles straight across them. Lit, the room is the projector's cold square and
// what spills from it; dark, only a red exit lamp over the way back.
#include "kit.inc"
#include "halls.inc"

#declare Width = 6.2;
#declare Depth = 5.6;
#declare Height = 3.3;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.16, .13, .13>)
#declare Shell_Lower = M_Wash(<.14, .11, .11>)
#declare Shell_Floor = M_Boards(<.2, .13, .09>, .1)
#declare Shell_Trim = M_Painted_Wood(<.1, .08, .08>)
#declare Shell_Dado = .4;

#declare Door_W = .86;  #declare Door_H = 2.05;  #declare Door_Gap = .42;
#macro Door_X(N) (-(4 * Door_W + 3 * Door_Gap) / 2 + (N - 1) * (Door_W + Door_Gap)) #end

#declare Main_Eye = <0, 1.45, .6>;
Camera("main", Main_Eye, <0, 1.3, Depth>, 70)

Outside(<0, 0, 0>)

Scenery(Shell(Width, Depth, Height, union {
  #for (N, 1, 4) object { Door_Opening(Door_W, Door_H) translate <Door_X(N), 0, Depth> } #end
}))

// ---- the four doors, dark green and plain, a number over each
#declare Door_Paint = M_Enamel(<.16, .22, .2>)
#for (N, 1, 4)
  Part(str(N, 0, 0), object { Door(Door_W, Door_H, 0, false) translate <Door_X(N), 0, Depth> })
#end
Scenery(union {
  #for (N, 1, 4)
    box { <0, 0, -.0012>, <1, 1, -.0004>
      texture { pigment { image_map { png "doorNumbers.png" interpolate 2 } scale <4, 1, 1> translate -(N - 1) * x } finish { diffuse .8 } }
      scale <.6, .3, 1> translate <Door_X(N) + Door_W / 2 - .3, Door_H + .12, Depth - .003> }
  #end
})
Marker("fakeDoor", <Door_X(1), 0, Depth>, <Door_X(4) + Door_W, Door_H, Depth>)

// ---- drapes down both side walls and a pelmet over the doors, hiding the damp
Scenery(union {
  object { Drape(Depth - .4, Height - .1, <.3, .05, .06>) rotate -90 * y translate <Left + .01, 0, .2> }
  object { Drape(Depth - .4, Height - .1, <.3, .05, .06>) rotate 90 * y translate <Right - .01, 0, Depth - .2> }
  object { Drape(Width - .2, .35, <.34, .06, .07>) translate <Left + .1, Height - .35, Depth - .01> }
  // and down the far wall between the doors and beyond them, so that only the doors and their numbers
  // stand out of the black
  #for (N, 1, 4) object { Drape(Door_W + .1, Height - .35 - Door_H - .45, <.26, .05, .06>) translate <Door_X(N) - .05, Door_H + .45, Depth - .01> } #end
  #for (N, 1, 3) object { Drape(Door_Gap - .1, Height - .35, <.26, .05, .06>) translate <Door_X(N) + Door_W + .05, 0, Depth - .01> } #end
  object { Drape(Right + Door_X(1) - .15, Height - .35, <.26, .05, .06>) translate <Left + .1, 0, Depth - .01> }
  object { Drape(Right + Door_X(1) - .15, Height - .35, <.26, .05, .06>) translate <Door_X(4) + Door_W + .05, 0, Depth - .01> }
})

// ---- three rows of seats, the front ones tipped, a lost shoe in the aisle
Scenery(union {
  #for (R, 0, 2)
    #for (I, -3, 3)
      #if (I != 0)
        object { Theatre_Seat() rotate (R = 0 & I = 2 ? 14 : 0) * y translate <I * .56, R * .12, 2.2 - R * .8> }
      #end
    #end
    box { <-2.2, 0, 2.3 - R * .8>, <2.2, R * .12, 3.2 - R * .8> M_Boards(<.2, .13, .09>, .1) }
  #end
  superellipsoid { <.5, .5> scale <.12, .05, .05> rotate 30 * y translate <.1, .05, 3.2> pigment { srgb <.12, .1, .1> } finish { specular .3 } }
  object { Papers(3, .3, 61) translate <-.4, .006, 3.6> }
})

// ---- light. The projector's throw is a spotlight from behind us onto the doors; the exit lamp is red.
Part("projectorLight", union {
  light_source { <.1, 2.6, .25> srgb <.82, .88, 1> * 3.2 spotlight point_at <-.3, 1.25, Depth> radius 24 falloff 29 tightness 5
    fade_distance 3 fade_power 1 }
  Fill_Light(<0, 2.2, 1.2>, <.45, .48, .6>, .45)
  sphere { <.1, 2.6, .25>, .001 no_image no_shadow }
})
Part("exitLight", union {
  light_source { <0, 2.9, .3> srgb <1, .2, .15> * .9 fade_distance 1.6 fade_power 2 }
  Fill_Light(<0, 2, 1.5>, <.5, .45, .55>, 1.1)
  Fill_Light(<0, 2, 4.5>, <.45, .42, .55>, .6)
  sphere { <0, 2.9, .3>, .001 no_image no_shadow }
})

Kit_Finish()
