// Corridor A: the first corridor outside the starting room, warm and shabby. Cream plaster over a
// bottle-green dado, dark floorboards, opal globes on flexes (one still lit). The pin board on the left
// wall; the opening of ward B on the right, cold blue light coming out of it; at the far end the double
// doors to wing C under the exit sign. The starting room's door is behind us.
#include "kit.inc"

#declare Width = 2.3;
#declare Depth = 9.5;
#declare Height = 3.0;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Ward_Z0 = 3.9;  #declare Ward_Z1 = 5.5;  #declare Ward_H = 2.35;   // the opening to ward B
#declare End_W = 1.5;   #declare End_H = 2.15;                              // the doors to wing C
#declare Board_Min = <Left, 1.12, 2.7>;  #declare Board_W = 1.3;  #declare Board_H = .86;

Camera("main", <.15, 1.6, .35>, <-.05, 1.3, Depth>, 68)
// square on to the pin board, from a step away
Camera("pinBoard", <Left + 1.04, Board_Min.y + Board_H / 2, Board_Min.z + Board_W / 2>,
                   <Left, Board_Min.y + Board_H / 2, Board_Min.z + Board_W / 2>, 70)

Outside(<.05, .07, .1>)

#declare Shell_Upper = M_Wall_Paint(<.7, .66, .54>)
#declare Shell_Lower = M_Wall_Paint(C_Bottle_Green * .95)
#declare Shell_Floor = M_Floor_Boards(<.3, .2, .12>, .16)
#declare Shell_Ceiling = M_Plaster(<.7, .66, .56>)
#declare Shell_Trim = M_Painted_Wood(<.14, .2, .16>)
#declare Shell_Dado = 1.0;

#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end
#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

Scenery(
  Shell(Width, Depth, Height, union {
    box { <Right - .5, 0, Ward_Z0>, <Right + .5, Ward_H, Ward_Z1> }
    box { <-End_W / 2, 0, Depth - .5>, <End_W / 2, End_H, Depth + .5> }
  })
)
// the floorboards' varnish keeps a stripe of light down the middle where feet went
Scenery(box { <-.5, 0, .2>, <.5, .0005, Depth - .3> pigment { bozo turbulence .5 scale <.3, 1, 1.5>
  colour_map { [0 srgbt <.62, .58, .5, .88>] [1 srgbt <.62, .58, .5, 1>] } } finish { diffuse .5 specular .3 roughness .02 } })

// ---- lights: the near globe is dead, the middle one lit amber; ward B's moonlight spills out on the
// right; the exit sign's green at the end; a low cold fill so that the far end is not black
Scenery(object { Opal_Globe(.45, 0) translate <0, Height, 1.0> })
Scenery(object { Opal_Globe(.45, .55) translate <0, Height, 4.6> })
Scenery(object { Opal_Globe(.45, .22) translate <0, Height, 7.8> })
Scenery(object { Exit_Sign(1) translate <0, End_H + .2, Depth> })
Fill_Light(<0, 2.4, 1.0>, <.55, .6, .6>, .35)
Fill_Light(<0, 2.2, 7.5>, <.5, .55, .6>, .3)

// ---- ward B, seen through its opening: a cold tiled corridor running off to the right
#declare Ward = union {
  box { <Right, -.1, Ward_Z0 - .2>, <Right + 6, 0, Ward_Z1 + .2> M_Terrazzo(<.5, .52, .5>) }
  box { <Right, 0, Ward_Z1 + .1>, <Right + 6, 2.7, Ward_Z1 + .2> M_Brick_Tiles(<.7, .72, .66>, .15) }
  box { <Right, 0, Ward_Z0 - .2>, <Right + 6, 2.7, Ward_Z0 - .1> M_Brick_Tiles(<.7, .72, .66>, .15) }
  box { <Right, 2.6, Ward_Z0 - .2>, <Right + 6, 2.7, Ward_Z1 + .2> M_Plaster(<.5, .52, .5>) }
  box { <Right + 5, 0, Ward_Z0 - .2>, <Right + 5.1, 2.7, Ward_Z1 + .2> M_Plaster(<.35, .37, .38>) }
  light_source { <Right + 2.2, 2.0, Ward_Z0 + .2> srgb C_Moon_Blue * 1.4 fade_distance 1.2 fade_power 2 }
}
Scenery(object { Ward })
// its frame, and the ward's name over it
Scenery(union {
  box { <Right - .03, 0, Ward_Z0 - .1>, <Right + .02, Ward_H + .1, Ward_Z0> }
  box { <Right - .03, 0, Ward_Z1>, <Right + .02, Ward_H + .1, Ward_Z1 + .1> }
  box { <Right - .03, Ward_H, Ward_Z0 - .1>, <Right + .02, Ward_H + .1, Ward_Z1 + .1> }
  M_Painted_Wood(<.14, .2, .16>)
})
Scenery(object { Decal("wardSign.png", .9, .3) On_Right_Wall(Ward_Z0 + .4) translate <-.001, Ward_H + .18, 0> })
Marker("corridorB", <Right, 0, Ward_Z0>, <Right, Ward_H, Ward_Z1>)

// ---- the doors to wing C: two leaves with wired windows, one standing ajar on the dark
#declare Door_Paint = M_Enamel(<.5, .42, .28>)
Scenery(union {
  object { Door_Frame(End_W, End_H) }
  object { Door_Leaf(End_W / 2, End_H, .045, true) translate <.005, 0, .06> }
  object { Door_Leaf(End_W / 2, End_H, .045, true) scale <-1, 1, 1> rotate 18 * y translate <End_W - .005, 0, .06> }
  box { <End_W / 2, -.1, .2>, <End_W + .6, End_H, .21> texture { M_Soot } }
  translate <-End_W / 2, 0, Depth>
})
Scenery(object { Decal("wingSign.png", .36, .3) translate <-End_W / 2 - .55, 1.45, Depth> })
Marker("corridorC", <-End_W / 2, 0, Depth>, <End_W / 2, End_H, Depth>)

// ---- a clock on the right wall, stopped at twenty to four
Scenery(union {
  cylinder { 0, -.04 * z, .16 M_Enamel(<.2, .2, .18>) }
  cylinder { -.041 * z, -.042 * z, .14 pigment { srgb <.82, .78, .66> } finish { diffuse .8 } }
  #for (I, 0, 11) box { <-.004, .115, -.043>, <.004, .135, -.044> rotate I * 30 * z pigment { srgb .1 } } #end
  box { <-.005, 0, -.045>, <.005, .075, -.046> rotate 120 * z pigment { srgb .08 } }
  box { <-.003, 0, -.047>, <.003, .115, -.048> rotate -240 * z pigment { srgb .08 } }
  On_Right_Wall(2.2) translate 2.1 * y
})

// ---- the pin board on the left wall, a radiator under it
Part("pinBoard", object { Pin_Board("pinBoard.png", Board_W, Board_H) On_Left_Wall(Board_Min.z) translate Board_Min.y * y })
Scenery(object { Radiator_Row(1.0, .6) On_Left_Wall(Board_Min.z + .15) })

// ---- a row of waiting chairs against the left wall further on, one knocked over
Scenery(union {
  object { Chair() rotate 90 * y translate <Left + .3, 0, 5.4> }
  object { Chair() rotate 90 * y translate <Left + .3, 0, 5.95> }
  object { Chair() rotate <0, 40, 92> translate <Left + 1.0, .21, 6.9> }
})
// a second door on the left, locked for good: a broom cupboard
#declare Door_Paint = M_Enamel(C_Bottle_Green * 1.1)
Scenery(object { Door(.8, 2.0, 0, false) On_Left_Wall(7.6) })

// ---- what lies about: papers blown along the boards, a carton, a wheel-less trolley top on the right
Scenery(union {
  object { Papers(5, .45, 61) translate <-.2, .001, 3.6> }
  object { Papers(3, .3, 71) translate <.5, .001, 7.8> }
  object { Paper(.21, .297, 5, true) rotate <0, 20, 0> translate <-.6, .001, 4.5> }
  object { Carton(.5, .4, .35) rotate -15 * y translate <Right - .35, 0, 8.0> }
  object { Carton(.4, .35, .28) rotate 25 * y translate <Right - .35, .35, 8.0> }
  object { Bottle(.24, <.2, .3, .18>) rotate 90 * z rotate 30 * y translate <.3, .05, 4.2> }
})

Marker("pinBoardArea", Board_Min + <0, 0, 0>, Board_Min + <0, Board_H, Board_W>)
Marker("clock", <Right - .05, 1.94, 2.04>, <Right, 2.26, 2.36>)
Marker("radiator", <Left, 0, Board_Min.z + .1>, <Left + .16, .62, Board_Min.z + 1.2>)
Marker("cupboardDoor", <Left, 0, 7.6>, <Left + .02, 2.0, 8.4>)
Marker("cartons", <Right - .65, 0, 7.7>, <Right - .05, .65, 8.3>)
Marker("chairs", <Left, 0, 5.1>, <Left + .9, .95, 6.9>)

Kit_Finish()
