// The nursery: a child's room kept for the patients' children, left as it was. Star-and-moon paper
// over pale blue boards, a cot under the window, a rocking horse in the middle of the floor, a chest
// of drawers on the right with the music box on it, a low table with a picture book, and the jigsaw in
// its frame on the back wall with four pieces missing. A moon-shaped night light still glows.
#include "kit.inc"
#include "halls.inc"

#declare Width = 3.8;
#declare Depth = 4.4;
#declare Height = 2.7;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = texture { Picture("nurseryPaper.png", .5) finish { diffuse .8 } }
#declare Shell_Lower = M_Gloss(<.6, .68, .7>)
#declare Shell_Floor = M_Boards(<.4, .28, .17>, .12)
#declare Shell_Trim = M_Painted_Wood(<.8, .78, .7>)
#declare Shell_Dado = .9;

#declare Window_Min = <-1.45, 1.1, Depth>;  #declare Window_Max = <-.55, 2.2, Depth>;
#declare Chest = <Right - .3, 0, 2.6>;      // the chest of drawers, against the right wall, facing -x
#declare Chest_H = .82;
#declare Box_Place = Chest + <-.02, Chest_H, .15>;
#declare Table_Place = <.35, 0, 1.7>;
#declare Table_H = .5;
#declare Jigsaw = <.55, 1.55, Depth>;       // the jigsaw frame's middle on the back wall
#declare Jig_W = .8;  #declare Jig_H = .6;

#declare Main_Eye = <-.2, 1.5, .25>;
Camera("main", Main_Eye, <.15, 1.0, Depth>, 74)
Camera("cabinet", Chest + <-1.25, 1.6, 0>, Chest + <0, .6, 0>, 58)
Camera("table", Table_Place + <-.05, 1.25, -.55>, Table_Place + <0, Table_H, .02>, 58)
Camera("jigsaw", Jigsaw - .95 * z, Jigsaw, 54)
Camera("musicPuzzle", Box_Place + <-.5, .24, 0>, Box_Place + <0, .12, 0>, 46)

Outside(<.08, .12, .24>)

Scenery(Shell(Width, Depth, Height, union { box { Window_Min - .1 * z, Window_Max + .4 * z } }))

// ---- light: the moon through the window onto the cot, the night light on the chest, a dim ceiling bowl
Moonlight(<-1.0, .5, 3.6>, <.3, -.7, -1>, 1.7)
Scenery(object { Globe_Lamp(.3, .35) translate <0, Height, 2.2> })
Fill_Light(<0, 2.0, .5>, <.6, .62, .68>, .85)
Scenery(union {
  box { Window_Min + <0, 0, .05>, Window_Max + <0, 0, .07> texture { M_Glass } }
  box { <-1.0 - .015, Window_Min.y, Depth + .02>, <-1.0 + .015, Window_Max.y, Depth + .1> }
  box { <Window_Min.x, 1.65 - .015, Depth + .02>, <Window_Max.x, 1.65 + .015, Depth + .1> }
  box { Window_Min + <-.06, -.06, -.06>, <Window_Max.x + .06, Window_Min.y, Depth + .05> }
  M_Painted_Wood(<.8, .78, .7>)
})

// ---- the cot under the window, a blanket hanging over its bars, a mobile above
Scenery(union {
  Cot(1.2, .65, <.86, .84, .78>)
  superellipsoid { <.3, .2> scale <.3, .02, .4> rotate <0, 0, 70> translate <.2, .8, -.33> M_Fabric(<.7, .55, .6>) }
  translate <-1.05, 0, Depth - .45>
})
Scenery(union {
  cylinder { <0, 0, 0>, <0, -.5, 0>, .003 pigment { srgb .2 } }
  #for (I, 0, 4)
    union { cylinder { 0, -.2 * y, .002 pigment { srgb .3 } } sphere { -.22 * y, .03 pigment { srgb <.8, .7, .3> } finish { specular .4 } }
      translate <.22, -.45, 0> rotate I * 72 * y }
  #end
  translate <-1.05, Height, Depth - .45>
})

// ---- the rocking horse, a little askew, as if a child had just got off
Part("rockingHorse", object { Rocking_Horse() scale 1.1 rotate 30 * y translate <-.75, 0, 2.4> })

// ---- the jigsaw's pieces: card printed with the picture, cut four by three into pieces that lock
// together. They lie in the tray on the back wall, and the ones found about the house are the same.
#declare Jig_Tex = texture { pigment { image_map { png "jigsaw.png" interpolate 2 } scale <Jig_W, Jig_H, 1> }
  normal { bumps .05 scale .0015 } finish { diffuse .8 specular .12 roughness .03 } }
#declare Jig_Floor = -.012;      // the tray's floor, in front of the board's back
#declare Jig_Card = .0032;       // a piece's thickness
#declare Jig_Cell_W = Jig_W / 4;  #declare Jig_Cell_H = Jig_H / 3;
// Whether the tab on an inner edge sticks out of the piece to its left (or above it), or into it.
#macro Jig_Right_Tab(C, R) (mod(C + R, 2) = 0 ? 1 : -1) #end
#macro Jig_Lower_Tab(C, R) (mod(C + R + 1, 2) = 0 ? 1 : -1) #end
// The outline of one edge from P0 to P1 (points in the board's plane), its outward normal N; S is 1 for
// a tab, -1 for a socket, 0 for a straight edge. A tab is a round knob on a waisted neck, the same
// shape read from either side, so that two neighbours meet along one line.
#declare Jig_Arc = 22;
#macro Jig_Edge_Count(S) (S = 0 ? 1 : 5 + Jig_Arc + 1) #end
#macro Jig_Edge(P0, P1, N, S)
  #local L = vlength(P1 - P0);
  #local U = (P1 - P0) / L;
  P0,
  #if (S != 0)
    #local Profile = array[4] { <.36, 0>, <.41, .015>, <.59, .015>, <.64, 0> };
    P0 + U * L * Profile[0].x,
    P0 + U * L * Profile[1].x + N * S * L * Profile[1].y,
    #for (I, 0, Jig_Arc)
      #local A = radians(239.5 - I * 299 / Jig_Arc);
      P0 + U * L * (.5 + .095 * cos(A)) + N * S * L * (.16 + .095 * sin(A)),
    #end
    P0 + U * L * Profile[2].x + N * S * L * Profile[2].y,
    P0 + U * L * Profile[3].x,
  #end
#end
// A piece at column C, row R (from the top): a prism of its outline, printed with its share of the
// picture and shrunk a hair for the cut, standing about its own middle with its face towards -z.
#macro Jig_Centre(C, R) <(C + .5) * Jig_Cell_W, Jig_H - (R + .5) * Jig_Cell_H, 0> #end
#macro Jig_Card_Piece(C, R)
  #local X0 = C * Jig_Cell_W;  #local Y0 = Jig_H - (R + 1) * Jig_Cell_H;
  #local S_Bottom = (R < 2 ? Jig_Lower_Tab(C, R) : 0);
  #local S_Right = (C < 3 ? Jig_Right_Tab(C, R) : 0);
  #local S_Top = (R > 0 ? -Jig_Lower_Tab(C, R - 1) : 0);
  #local S_Left = (C > 0 ? -Jig_Right_Tab(C - 1, R) : 0);
  #local A = <X0, Y0>;  #local B = <X0 + Jig_Cell_W, Y0>;
  #local D = <X0 + Jig_Cell_W, Y0 + Jig_Cell_H>;  #local E = <X0, Y0 + Jig_Cell_H>;
  #local Centre = Jig_Centre(C, R);
  #local Count = Jig_Edge_Count(S_Bottom) + Jig_Edge_Count(S_Right) + Jig_Edge_Count(S_Top) + Jig_Edge_Count(S_Left) + 1;
  prism { linear_sweep linear_spline 0, Jig_Card, Count,
    Jig_Edge(A, B, <0, -1>, S_Bottom)
    Jig_Edge(B, D, <1, 0>, S_Right)
    Jig_Edge(D, E, <0, 1>, S_Top)
    Jig_Edge(E, A, <-1, 0>, S_Left)
    A
    // the prism's own z is the board's y, its height comes out of the board towards us
    rotate -90 * x
    translate -Centre scale <.986, .986, 1>
    texture { Jig_Tex translate -Centre }
  }
#end

// ---- the chest of drawers; its top drawer closed, or pulled open onto its contents
#declare Chest_Colour = <.72, .62, .5>;
Part("drawerClosed", object { Chest_Of_Drawers(.95, .5, Chest_H, Chest_Colour, 0) rotate 90 * y translate Chest })
Part("drawerOpen", object { Chest_Of_Drawers(.95, .5, Chest_H, Chest_Colour, .32) rotate 90 * y translate Chest })
// what lies in the open drawer, on its felt: the key card, the ball card and a jigsaw piece
#declare Drawer_Floor = Chest + <-.33, Chest_H - .06 - (Chest_H - .12) / 3 + .047, 0>;
#macro Flash_Card(File) box { <-.05, 0, -.035>, <.05, .002, .035> texture { pigment { image_map { png File interpolate 2 } rotate 90 * x scale <.1, 1, .07> translate <-.05, 0, -.035> } finish { diffuse .8 } } } #end
Part("keyCard", object { Flash_Card("cardKey.png") scale 1.5 rotate -80 * y translate Drawer_Floor + <-.02, 0, -.25> })
Part("ballCard", object { Flash_Card("cardBall.png") scale 1.5 rotate -100 * y translate Drawer_Floor + <.02, .003, -.02> })
// piece two, the jigsaw's top right corner, lying face up
Part("puzzlePiece", object { Jig_Card_Piece(3, 0) rotate 90 * x rotate 20 * y translate Drawer_Floor + <-.02, 0, .24> })
Part("musicBox", object { Music_Box(8) rotate 90 * y translate Box_Place })
// the numbers over the keys, and the picture inside the lid
Scenery(object { Card("musicKeys.png", .24, .036, 0) translate <-.12, .062, -.0905> rotate 90 * y translate Box_Place })
Scenery(object { Card("lidPicture.png", .24, .15, 0) rotate -10 * x translate <-.12, .1, .08> rotate 90 * y translate Box_Place })
// the night light, a crescent moon on a stand, glowing
Scenery(union {
  cylinder { 0, .02 * y, .05 texture { M_Brass } }
  torus { .07, .025 rotate 90 * x clipped_by { plane { x, .02 } } translate .1 * y pigment { srgb <1, .92, .7> } finish { emission .9 } }
  light_source { <0, .12, -.1> srgb C_Lamp_Amber * .9 fade_distance .5 fade_power 2 }
  translate Chest + <-.05, Chest_H, -.3>
})

#declare Toy_Colours = array[4] { <.8, .22, .16>, <.22, .42, .78>, <.9, .76, .25>, <.2, .6, .3> };

// ---- the low table, two little chairs, the picture book and a few crayons
Part("table", object { Table(.8, .55, Table_H, <.72, .5, .4>) translate Table_Place })
Scenery(union {
  object { Chair() scale .62 rotate 170 * y translate Table_Place + <-.1, 0, .5> }
  object { Chair() scale .62 rotate 80 * y translate Table_Place + <-.55, 0, 0> }
  #for (I, 0, 3) cylinder { 0, .08 * x, .005 rotate (20 + I * 35) * y translate Table_Place + <.15 + I * .03, Table_H + .005, -.12>
    pigment { srgb Toy_Colours[I] } } #end
})
Part("book", union {
  box { <-.14, 0, -.1>, <.14, .018, .1> texture { pigment { image_map { png "bookCover.png" interpolate 2 } rotate 90 * x scale <.28, 1, .2> translate <-.14, 0, -.1> } finish { diffuse .8 specular .15 } } }
  rotate -6 * y translate Table_Place + <-.04, Table_H, .02>
})

// ---- the jigsaw on the back wall: a wooden tray in a painted frame, and the picture on twelve card
// pieces that lock together, sitting in it a little unevenly. Each of the four that go missing is a
// part of its own; where one is missing the tray's plywood floor shows in its shape.
#declare Jig_Origin = Jigsaw - <Jig_W / 2, Jig_H / 2, 0>;
Scenery(union {
  difference { box { <-.04, -.04, -.03>, <Jig_W + .04, Jig_H + .04, 0> } box { <0, 0, -.04>, <Jig_W, Jig_H, Jig_Floor> } M_Painted_Wood(<.8, .76, .68>) }
  box { <0, 0, Jig_Floor - .0005>, <Jig_W, Jig_H, Jig_Floor>
    texture { pigment { wood turbulence .15 scale <.05, .05, 1> rotate 90 * x translate <.4, 0, .3>
      colour_map { [0 srgb <.42, .31, .19>] [.6 srgb <.36, .26, .15>] [1 srgb <.44, .33, .2>] } } finish { diffuse .8 } } }
  translate Jig_Origin
})
// A piece in its place in the tray, tilted a little as card lies.
#macro Jig_Piece(C, R)
  #local Tumble = seed(C * 7 + R * 13 + 3);
  object { Jig_Card_Piece(C, R)
    rotate <(rand(Tumble) - .5) * 1.2, (rand(Tumble) - .5) * 1.2, (rand(Tumble) - .5) * .8>
    translate Jig_Centre(C, R) + (Jig_Floor - .0004 * rand(Tumble)) * z
    translate Jig_Origin
  }
#end
#for (C, 0, 3) #for (R, 0, 2)
  #if (!((C = 1 & R = 0) | (C = 3 & R = 0) | (C = 0 & R = 2) | (C = 2 & R = 1))) Scenery(Jig_Piece(C, R)) #end
#end #end
Part("piece1", Jig_Piece(1, 0))
Part("piece2", Jig_Piece(3, 0))
Part("piece3", Jig_Piece(0, 2))
Part("piece4", Jig_Piece(2, 1))
Marker("jigsaw", Jig_Origin - <.04, .04, .03>, Jig_Origin + <Jig_W + .04, Jig_H + .04, 0>)
// In the jigsaw's close-up the night light's glow reaches it from the right, low, so the pieces' cut
// edges catch it.
#if (strcmp(Camera_Name, "jigsaw") = 0)
  light_source { Jigsaw + <1.1, -.35, -1.1> srgb C_Lamp_Amber * .45
    area_light <.4, 0, 0>, <0, .4, 0>, Kit_Area_Samples, Kit_Area_Samples adaptive 1 jitter orient circular }
#end

// ---- the two flash cards on the floor, toys, a shelf of bears
Part("starCard", object { Flash_Card("cardStar.png") scale 2.6 rotate 30 * y translate <-.45, .002, 3.0> })
Part("dogCard", object { Flash_Card("cardDog.png") scale 2.6 rotate -50 * y translate <.6, .002, 3.2> })
Scenery(union {
  // building blocks tumbled by the horse
  #for (I, 0, 5) box { -.03, .03 rotate (I * 37) * y translate <-.2 + I * .09 - mod(I, 2) * .05, .03 + (I = 5 ? .06 : 0), 2.0 + mod(I * 7, 5) * .04>
    pigment { srgb Toy_Colours[mod(I, 3)] } finish { specular .2 } } #end
  object { Shelf(1, .2) translate <.55, 2.05, Depth> }
  #for (I, 0, 2) union { sphere { <0, .08, 0>, .07 } sphere { <0, .18, 0>, .05 } sphere { <-.04, .22, 0>, .018 } sphere { <.04, .22, 0>, .018 }
    M_Fabric(<.55, .4, .25> * (.7 + .15 * I)) translate <.2 + I * .3, 2.05, Depth - .1> } #end
  object { Carton(.45, .35, .3) rotate -10 * y translate <Left + .35, 0, 1.2> }
})

Kit_Finish()
