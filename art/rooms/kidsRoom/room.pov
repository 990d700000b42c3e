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

// ---- the chest of drawers; its top drawer closed, or pulled open onto its contents
#declare Chest_Colour = <.72, .62, .5>;
Part("drawerClosed", object { Chest_Of_Drawers(.95, .5, Chest_H, Chest_Colour, 0) rotate 90 * y translate Chest })
Part("drawerOpen", object { Chest_Of_Drawers(.95, .5, Chest_H, Chest_Colour, .32) rotate 90 * y translate Chest })
// what lies in the open drawer, on its felt: the key card, the ball card and a jigsaw piece
#declare Drawer_Floor = Chest + <-.33, Chest_H - .06 - (Chest_H - .12) / 3 + .047, 0>;
#macro Flash_Card(File) box { <-.05, 0, -.035>, <.05, .002, .035> texture { pigment { image_map { png File interpolate 2 } rotate 90 * x scale <.1, 1, .07> translate <-.05, 0, -.035> } finish { diffuse .8 } } } #end
Part("keyCard", object { Flash_Card("cardKey.png") scale 1.5 rotate -80 * y translate Drawer_Floor + <-.02, 0, -.25> })
Part("ballCard", object { Flash_Card("cardBall.png") scale 1.5 rotate -100 * y translate Drawer_Floor + <.02, .003, -.02> })
#declare Piece_Tex = texture { pigment { image_map { png "jigsaw.png" interpolate 2 } scale <4, 3, 1> * .2 } finish { diffuse .8 specular .2 } }
Part("puzzlePiece", box { <0, 0, 0>, <.2, .006, .2> texture { Piece_Tex rotate 90 * x translate <-.6, 0, -.4> } translate <-.1, 0, -.1> rotate 20 * y translate Drawer_Floor + <-.02, 0, .24> })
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

// ---- the jigsaw on the back wall: its board, the picture with four gaps, each piece a part of its own
#declare Jig_Origin = Jigsaw - <Jig_W / 2, Jig_H / 2, 0>;
#declare Jig_Tex = texture { pigment { image_map { png "jigsaw.png" interpolate 2 } scale <Jig_W, Jig_H, 1> } finish { diffuse .8 specular .15 } }
Scenery(union {
  difference { box { <-.04, -.04, -.03>, <Jig_W + .04, Jig_H + .04, 0> } box { <0, 0, -.04>, <Jig_W, Jig_H, -.012> } M_Painted_Wood(<.8, .76, .68>) }
  box { <0, 0, -.013>, <Jig_W, Jig_H, -.012> texture { Jig_Tex } }
  translate Jig_Origin
})
// a gap is the board showing through where a piece is missing; a piece sits over its gap
#macro Jig_Cell(C, R) <C * Jig_W / 4, Jig_H - (R + 1) * Jig_H / 3, 0> #end
#macro Jig_Gap(C, R)
  box { Jig_Cell(C, R) + <.002, .002, -.0135>, Jig_Cell(C, R) + <Jig_W / 4 - .002, Jig_H / 3 - .002, -.013> pigment { srgb <.16, .13, .1> } translate Jig_Origin }
#end
#macro Jig_Piece(C, R)
  box { Jig_Cell(C, R) + <0, 0, -.017>, Jig_Cell(C, R) + <Jig_W / 4, Jig_H / 3, -.0136> texture { Jig_Tex } translate Jig_Origin }
#end
Scenery(union { Jig_Gap(1, 0) Jig_Gap(3, 0) Jig_Gap(0, 2) Jig_Gap(2, 1) })
Part("piece1", Jig_Piece(1, 0))
Part("piece2", Jig_Piece(3, 0))
Part("piece3", Jig_Piece(0, 2))
Part("piece4", Jig_Piece(2, 1))
Marker("jigsaw", Jig_Origin - <.04, .04, .03>, Jig_Origin + <Jig_W + .04, Jig_H + .04, 0>)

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
