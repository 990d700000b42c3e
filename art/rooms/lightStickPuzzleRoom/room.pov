// The light-stick room behind the waiting room's clock door: a small dark room for showing pictures, its
// far wall painted white. A row of chairs faces it. Before the wall stands a steel sheet on a frame, cut
// with slots; four light sticks stand low on the floor, two each side, and a console by the door lights
// one stick of each side. What gets through the slots lands on the wall. From one stick on the left and
// one on the right the pieces meet and read as a code; from any other pairing they fall apart.
//
// The slots are cut from the code itself: each piece of a figure, as it should land on the wall, is
// projected back through the sheet towards the stick that is to throw it. The wall and the sheet are
// parallel, so a rectangle on the wall is a rectangle on the sheet.
#include "kit.inc"
#include "halls.inc"

#declare Width = 4.6;
#declare Depth = 5.6;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Wall_Z = Depth;
#declare Sheet_Z = Depth - 1.7;
#declare Stick_Z = Depth - 3.4;   // twice as far from the wall as the sheet: the pieces land doubled
#declare Left_A = <-1.5, .3, Stick_Z>;
#declare Left_B = <-.95, .42, Stick_Z>;
#declare Right_A = <1.0, .36, Stick_Z>;
#declare Right_B = <1.5, .5, Stick_Z>;

Camera("main", <-.7, 1.62, .25>, <.45, .95, Depth>, 76)
// the wall over the console's panel, which the close-up lays along the foot of the picture
Camera("puzzle", <0, 1.5, 1.75>, <0, 1.45, Depth>, 62)

Outside(<0, 0, 0>)

#declare Shell_Upper = M_Wash(<.36, .38, .4>)
#declare Shell_Lower = M_Gloss(<.16, .2, .22>)
#declare Shell_Floor = M_Boards(<.2, .16, .12>, .1)
#declare Shell_Ceiling = M_Plaster(<.3, .3, .3>)
#declare Shell_Dado = .9;
Scenery(Shell(Width, Depth, Height, union { box { <-.1, 0, -.1>, <0, 0, 0> } }))

// ---- the white wall: a painted screen across the back, with the ringed B of the second pin lock over it
Scenery(box { <-1.5, .6, Wall_Z - .004>, <1.5, 2.55, Wall_Z - .001> texture { pigment { srgb <.86, .85, .8> } normal { granite .04 scale .2 } finish { diffuse .9 } } })
Scenery(object { Card("lightStickEmblem.png", .22, .22, 0) translate <-.11, 2.25, Wall_Z - .005> })

// ---- the room's own light: almost none, a dim lamp over the door and a cold glow from the corridor
Fill_Light(<-.3, 2.5, .4>, <.4, .42, .48>, 1.1)
Fill_Light(<0, 2.4, Depth - 2.6>, <.36, .38, .44>, .5)
Fill_Light(<-1.6, 1.2, 1.4>, <.5, .44, .36>, .35)

// ---- the figures as they should land: four of seven segments, the upper pieces from the left stick,
// the lower from the right
#declare Digit_W = .22;
#declare Digit_H = .4;
#declare Digit_Gap = .08;
#declare Stroke = .05;
#declare Digits_Left = -(4 * Digit_W + 3 * Digit_Gap) / 2;
#declare Digits_Bottom = 1.58;
// segments a b c d e f g, 1 where lit: 5, 0, 8, 7
#declare Code = array[4][7] {
  {1, 0, 1, 1, 0, 1, 1},
  {1, 1, 1, 1, 1, 1, 0},
  {1, 1, 1, 1, 1, 1, 1},
  {1, 1, 1, 0, 0, 0, 0}
}
// which stick throws a segment: 0 the left, 1 the right
#declare Thrower = array[7] { 0, 0, 1, 1, 1, 0, 0 }

// The segment's corners on the wall, into Seg_Lo and Seg_Hi.
#macro Segment(D, S)
  #local X0 = Digits_Left + D * (Digit_W + Digit_Gap);
  #local X1 = X0 + Digit_W;
  #local Y0 = Digits_Bottom;
  #local Y1 = Y0 + Digit_H;
  #local Ym = Y0 + Digit_H / 2;
  #local T = Stroke;
  #local Lo = array[7] { <X0, Y1 - T>, <X1 - T, Ym>, <X1 - T, Y0>, <X0, Y0>, <X0, Y0>, <X0, Ym>, <X0, Ym - T / 2> }
  #local Hi = array[7] { <X1, Y1>, <X1, Y1>, <X1, Ym>, <X1, Y0 + T>, <X0 + T, Ym>, <X0 + T, Y1>, <X1, Ym + T / 2> }
  #declare Seg_Lo = Lo[S];
  #declare Seg_Hi = Hi[S];
#end
// A point of the wall, seen from a stick, where it crosses the sheet.
#macro On_Sheet(P, W)
  #local W3 = <W.u, W.v, Wall_Z>;
  (P + (W3 - P) * (Sheet_Z - P.z) / (Wall_Z - P.z))
#end

// ---- the sheet: blackened steel on a frame of angle iron, cut with the slots
Part("stencil", union {
  difference {
    box { <-.98, .84, Sheet_Z>, <.98, 1.38, Sheet_Z + .004> }
    #for (D, 0, 3) #for (S, 0, 6)
      #if (Code[D][S])
        #local P = (Thrower[S] = 0 ? Left_B : Right_A);
        Segment(D, S)
        #local A = On_Sheet(P, Seg_Lo);
        #local B = On_Sheet(P, Seg_Hi);
        box { <A.x, A.y, Sheet_Z - .01>, <B.x, B.y, Sheet_Z + .02> }
      #end
    #end #end
    texture { pigment { srgb <.05, .05, .055> } normal { granite .1 scale .02 } finish { diffuse .6 specular 0 } }
  }
  #for (X, -1, 1, 2)
    box { <X * 1.0 - .02, 0, Sheet_Z + .004>, <X * 1.0 + .02, 1.42, Sheet_Z + .03> }
    box { <X * 1.0 - .12, 0, Sheet_Z - .15>, <X * 1.0 + .12, .03, Sheet_Z + .18> }
  #end
  box { <-1.02, 1.38, Sheet_Z + .004>, <1.02, 1.42, Sheet_Z + .03> }
  box { <-1.02, .8, Sheet_Z + .004>, <1.02, .84, Sheet_Z + .03> }
  texture { M_Steel }
})

// ---- the light sticks: a glass rod standing in a weighted foot, its bright head throwing the light; the
// four are scenery, and the light of each is a part, so that a view can leave it dark
#macro Stick(At)
  union {
    cylinder { At * <1, 0, 1>, At * <1, 0, 1> + .04 * y, .1 texture { M_Steel } }
    cylinder { At * <1, 0, 1> + .04 * y, At - .03 * y, .018 pigment { srgbt <.7, .8, .85, .6> } finish { specular .6 roughness .01 } }
    sphere { At, .035 pigment { srgbt <.75, .82, .85, .5> } finish { specular .8 roughness .005 } }
  }
#end
#macro Stick_Light(At)
  union {
    light_source { At srgb <1, .92, .78> * 3.2 fade_distance 1.6 fade_power 2 }
    sphere { At, .03 pigment { srgb <1, .95, .8> } finish { emission 2 diffuse 0 } no_shadow }
    cylinder { At * <1, 0, 1> + .05 * y, At - .03 * y, .014 pigment { srgb <.95, .9, .7> } finish { emission .9 diffuse 0 } no_shadow }
  }
#end
Scenery(union { Stick(Left_A) Stick(Left_B) Stick(Right_A) Stick(Right_B) })
Part("leftA", Stick_Light(Left_A))
Part("leftB", Stick_Light(Left_B))
Part("rightA", Stick_Light(Right_A))
Part("rightB", Stick_Light(Right_B))
// little cards on the floor before them
#macro Tag(File, At) object { Card(File, .1, .07, 0) rotate 70 * x translate At * <1, 0, 1> + <-.05, .005, -.16> } #end
Scenery(union {
  Tag("lightStickTagA.png", Left_A) Tag("lightStickTagB.png", Left_B)
  Tag("lightStickTagA.png", Right_A) Tag("lightStickTagB.png", Right_B)
})

// ---- the chairs, in a row facing the wall; the console by the door on its trolley
Scenery(union {
  #for (I, 0, 3)
    object { Chair() rotate (178 + 5 * I) * y translate <-1.75 + .62 * I, 0, 1.55 + .06 * mod(I, 2)> }
  #end
})
Part("console", union {
  box { <-.32, .0, -.22>, <.32, .72, .22> M_Enamel(<.24, .28, .26>) }
  box { <-.3, .72, -.2>, <.3, .8, .2> rotate -18 * x translate .0 * y M_Enamel(<.3, .32, .3>) }
  // the two buttons and the two switches on its sloped top
  #for (X, -1, 1, 2)
    cylinder { <X * .17, .79, -.04>, <X * .17, .81, -.04>, .035 pigment { srgb <.6, .16, .1> } finish { specular .4 } }
    box { <X * .07 - .015, .78, .0>, <X * .07 + .015, .82, .06> texture { M_Steel } }
  #end
  cylinder { <0, .8, .15>, <0, 1.1, .15>, .005 texture { M_Steel } }
  rotate -35 * y translate <.7, 0, 1.9>
})
Scenery(object { Papers(3, .3, 71) translate <-.4, .001, 2.2> })
Scenery(object { Globe_Lamp(.35, .25) translate <-.9, Height, 1.6> })

Kit_Finish()
