// The library behind the steel door: the staff's reference room, warm and close. Bookcases floor to
// ceiling on the left and ahead, a reading table under a green-shaded lamp with one book left open on
// it, the office keyboard dumped on a chair. Someone wrote on the walls here too: across the front
// wall between the cases, and over the left wall's pinned-up pages.
#include "kit.inc"
#include "halls.inc"

#declare Width = 4.6;
#declare Depth = 4.8;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Shell_Upper = M_Wash(<.5, .4, .3>)
#declare Shell_Lower = M_Gloss(<.24, .16, .1>)
#declare Shell_Floor = M_Boards(<.3, .2, .12>, .12)
#declare Shell_Dado = .9;

#declare Table_Place = <.35, 0, 2.4>;
#declare Table_H = .76;

#declare Main_Eye = <.4, 1.6, .3>;
Camera("main", Main_Eye, <-.2, 1.1, Depth>, 74)
Camera("frontWall", <0, 1.5, Depth - 2.2>, <0, 1.45, Depth>, 66)
Camera("leftWall", <Left + 2.1, 1.6, 2.6>, <Left, 1.6, 2.6>, 66)

Outside(<0, 0, 0>)

Scenery(Shell(Width, Depth, Height, union { box { <-.1, 0, -.1>, <0, 0, 0> } }))

// ---- light: the reading lamp over the table, and a weak lamp on a case
Scenery(object { Desk_Lamp(1.3) rotate -150 * y translate Table_Place + <.45, Table_H, .25> })
Scenery(object { Globe_Lamp(.4, .45) translate <-.6, Height, 1.5> })
Fill_Light(<.4, 2.2, .6>, <.55, .55, .6>, .8)

// ---- the cases: two on the front wall either side of the writing, three down the left wall
Scenery(union {
  object { Bookcase(1.2, 2.5, 6, 21) translate <-1.6, 0, Depth> }
  object { Bookcase(1.2, 2.5, 6, 22) translate <1.6, 0, Depth> }
  object { Bookcase(1.1, 2.5, 6, 23) rotate -90 * y translate <Left, 0, 1.0> }
  object { Bookcase(1.1, 2.5, 6, 24) rotate -90 * y translate <Left, 0, 4.3> }
  object { Bookcase(1.0, 2.3, 5, 25) rotate 90 * y translate <Right, 0, 3.8> }
})
// what was written between them: on the front wall large, on the left wall over pinned pages
Part("writing", object { Card("libraryFront.png", 1.8, 1.0, 0) translate <-.9, 1.0, Depth - .002> })
Part("pages", union {
  object { Card("libraryLeft.png", 2.0, 1.5, 0) translate <-1.0, .97, 0> }
  rotate -90 * y translate <Left + .002, 0, 2.65 - .0>
})

// ---- the table, the open book on it, papers and chairs; the keyboard on the near chair
Scenery(object { Table(1.4, .8, Table_H, <.28, .18, .1>) translate Table_Place })
Part("book", union {
  object { Book(.16, .24, .03, <.42, .18, .12>) rotate <0, 0, -4> translate <-.08, 0, 0> }
  object { Book(.16, .24, .03, <.42, .18, .12>) rotate <0, 180, -4> translate <.08, 0, 0> }
  box { <-.15, .03, -.11>, <.15, .032, .11> M_Paper(<.86, .82, .7>) }
  rotate 12 * y translate Table_Place + <-.2, Table_H, -.05>
})
Scenery(union {
  object { Papers(4, .15, 91) translate Table_Place + <.25, Table_H + .001, -.2> }
  object { Books(4, 17) rotate 40 * y translate Table_Place + <.35, Table_H, .2> }
  object { Chair() rotate 160 * y translate Table_Place + <.2, 0, .7> }
  object { Chair() rotate -60 * y translate Table_Place + <-.95, 0, .05> }
  object { Books(5, 19) rotate 10 * y translate <-1.0, 0, 3.4> }
  object { Books(3, 27) rotate 70 * y translate <1.4, 0, 2.0> }
})
Part("keyboard", object { Keyboard() rotate <0, 25, 0> translate Table_Place + <-.95, .461, .05> })
Marker("table", Table_Place - <.7, 0, .4>, Table_Place + <.7, Table_H, .4>)

Kit_Finish()
