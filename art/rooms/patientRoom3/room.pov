// The library, behind the third door of ward B: a small room lined with books, warm and dusty. A green
// reading lamp on the table in the middle, books heaped beside it; bookcases on the side walls; and on
// the back wall the special bookcase, taller and darker than the rest, three shelves of seven large
// books with one gap. Opened, it swings out on a dark shaft with a ladder going up.
#include "kit.inc"

#declare Width = 4.0;
#declare Depth = 4.6;
#declare Height = 2.9;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end
#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

// ---- the special bookcase, its compartments each one shelf's screen: 480 content units across the
// inside of a compartment, its books' bottoms at content y 240
#declare Case_X = -.15;
#declare Comp_W = 1.0;  #declare Comp_H = .52;  #declare Board = .04;  #declare Case_D = .36;
#declare Shelf_Unit = Comp_W / 480;
#declare Case_Base = .16;
#declare Case_W = Comp_W + 2 * Board;
#declare Case_H = Case_Base + 3 * (Comp_H + Board) + .06;
#macro Board_Y(S) (Case_Base + (3 - S) * (Comp_H + Board)) #end   // the top of shelf S's board, shelf 1 at the top
#declare Books_Front = Depth - Case_D + .035;
#declare Main_Eye = <.3, 1.6, .75>;

Camera("main", Main_Eye, <-.1, 1.1, Depth>, 70)
Camera("specialBookcase", <Case_X + .05, 1.05, Depth - 2.0>, <Case_X, 1.0, Depth>, 66)
#for (S, 1, 3)
  #local Middle = <Case_X, Board_Y(S) + 80 * Shelf_Unit, Books_Front>;
  Camera(concat("shelf", str(S, 0, 0)), Middle - .9 * z, Middle, 2 * degrees(atan2(240 * Shelf_Unit, .9)))
#end

Outside(<.05, .07, .14>)

#declare Shell_Upper = M_Wallpaper(.42)
#declare Shell_Lower = M_Wall_Paint(<.3, .2, .12>)
#declare Shell_Floor = M_Floor_Boards(<.34, .22, .13>, .09)
#declare Shell_Ceiling = M_Plaster(<.64, .6, .5>)
#declare Shell_Trim = M_Painted_Wood(<.24, .16, .1>)
#declare Shell_Dado = .9;
#declare Window_Min = <Right, 1.9, 1.2>;  #declare Window_Max = <Right, 2.5, 2.2>;
// the shaft behind the special bookcase, cut through the back wall
#declare Shaft_Min = <Case_X - Comp_W / 2, 0, Depth>;  #declare Shaft_Max = <Case_X + Comp_W / 2, Case_H - .1, Depth>;
#declare Room_Shell = Shell(Width, Depth, Height, union {
  box { Window_Min - .1 * x, Window_Max + .4 * x }
  box { Shaft_Min - .1 * z, Shaft_Max + .5 * z }
})
// The wall and floor round the special bookcase are a part of their own, so that the opened bookcase's
// layer can carry them too and cover the closed one wholly.
#declare Patch = box { <Case_X - .75, -.2, Depth - .6>, <Case_X + .75, Case_H + .45, Depth + .3> }
Scenery(object { Room_Shell clipped_by { object { Patch inverse } } })
Part("wallPatch", object { Room_Shell clipped_by { object { Patch } } })

// ---- lights: the reading lamp, the moon high on the right, a dim glow from the shaft's top once open
#declare Table_At = <.9, 0, 2.75>;
Scenery(object { Desk_Lamp(1.0) rotate 200 * y translate Table_At + <.3, .78, .2> })
Moonlight(<-.4, .8, 3.4>, <-1, -.85, .45>, 1.5)
Fill_Light(<.3, 2.0, .7>, <.58, .6, .66>, 1.0)
Fill_Light(<Case_X, 1.3, Depth - 1.3>, <.7, .64, .56>, .6)
// a low light into the bookcase's compartments, so that an empty shelf still reads
Fill_Light(<Case_X + .2, 1.0, Depth - .9>, <.72, .66, .58>, .3)
Scenery(union {
  box { Window_Min + <.05, 0, 0>, Window_Max + <.06, 0, 0> texture { M_Glass } }
  #for (Z, Window_Min.z + .1, Window_Max.z - .05, .13) cylinder { <Right - .02, Window_Min.y, Z>, <Right - .02, Window_Max.y, Z>, .01 } #end
  M_Enamel(<.25, .26, .24>)
})

// The bookcase itself: dark carved wood, a cornice, three compartments; the books are a part apart.
#macro Special_Case()
  #local Wood = M_Wood(<.22, .12, .07>)
  union {
    difference {
      box { <-Case_W / 2, 0, -Case_D>, <Case_W / 2, Case_H, 0> }
      #for (S, 1, 3) box { <-Comp_W / 2, Board_Y(S), -Case_D - .01>, <Comp_W / 2, Board_Y(S) + Comp_H, -.03> } #end
    }
    box { <-Case_W / 2 - .04, Case_H, -Case_D - .04>, <Case_W / 2 + .04, Case_H + .08, 0> }
    box { <-Case_W / 2 - .02, 0, -Case_D - .02>, <Case_W / 2 + .02, .08, 0> }
    #for (S, 1, 3)
      box { <-Comp_W / 2, Board_Y(S), -.031>, <Comp_W / 2, Board_Y(S) + Comp_H, -.03> M_Wood_Grain(<.36, .24, .15>) }
    #end
    // a carved crest of a crescent over the cornice
    difference { cylinder { <0, Case_H + .16, -Case_D - .02>, <0, Case_H + .16, -Case_D + .02>, .09 }
                 cylinder { <.04, Case_H + .19, -Case_D - .03>, <.04, Case_H + .19, -Case_D + .03>, .08 } }
    texture { Wood }
  }
#end
// the brass plates on the front of the shelves' boards: each shelf's number
#declare Plates = union {
  #for (S, 1, 3)
    union {
      box { <-.05, -.032, -.003>, <.05, -.008, 0> texture { M_Brass } }
      box { <-.045, -.029, -.0035>, <.045, -.011, -.003>
        texture { pigment { image_map { png "plates.png" interpolate 2 } scale <3, 1, 1> translate <-S + 1, 0, 0> } finish { diffuse .6 metallic .5 specular .5 } }
        scale <.09, .018, 1> translate <-.045, -.029, 0> }
      translate <0, Board_Y(S), -Case_D>
    }
  #end
}
// the books of its three shelves, their spines the shelf screens' own books
#declare Case_Books = union {
  #for (S, 1, 3) #for (B, 1, 7)
    #if (S != 3 | B != 3)
      box { <-.5, 0, 0>, <.5, 1, 1>
        texture { pigment { image_map { png "spines.png" interpolate 2 } scale <7, 3, 1> translate <-B + .5, S - 3, 0> } finish { diffuse .8 } }
        scale <66 * Shelf_Unit, 230 * Shelf_Unit, .25>
        translate <-Comp_W / 2 + (10 + B * 67 - 38) * Shelf_Unit, Board_Y(S), Books_Front> }
    #end
  #end #end
  translate Case_X * x
}
Part("bookcase", union { object { Special_Case() } object { Plates } translate <Case_X, 0, Depth> })
Part("books", object { Case_Books })
#for (S, 1, 3)
  Marker(concat("shelf", str(S, 0, 0)), <Case_X - Comp_W / 2, Board_Y(S), Depth - Case_D>, <Case_X + Comp_W / 2, Board_Y(S) + Comp_H, Depth>)
#end

// Opened: the bookcase swung out on its left edge, and the shaft behind it with its ladder.
#declare Shaft = union {
  difference {
    box { Shaft_Min + <-.2, -.1, .02>, Shaft_Max + <.2, 1.2, 1.3> }
    box { Shaft_Min + <0, 0, -.1>, Shaft_Max + <0, 1.1, 1.2> }
    M_Plaster(<.32, .3, .28>)
  }
  #for (S, -1, 1, 2) cylinder { <Case_X + S * .22, 0, Depth + .95>, <Case_X + S * .22, Case_H + 1, Depth + .95>, .02 texture { M_Steel } } #end
  #for (Y, .25, Case_H + .9, .28) cylinder { <Case_X - .22, Y, Depth + .95>, <Case_X + .22, Y, Depth + .95>, .014 texture { M_Steel } } #end
  light_source { <Case_X, Case_H + .8, Depth + .6> srgb <.75, .8, .9> * .9 fade_distance .8 fade_power 2 }
}
Part("bookcaseOpen", union {
  object { Room_Shell clipped_by { object { Patch } } }
  union { object { Special_Case() } object { Plates } object { Case_Books translate <-Case_X, 0, -Depth> }
          translate Case_W / 2 * x rotate 52 * y translate <Case_X - Case_W / 2, 0, Depth> }
  object { Shaft clipped_by { box { <Case_X - .75, -.2, Depth - .6>, <Case_X + .75, Case_H + .45, Depth + 2> } } }
})

// ---- the other bookcases, full, along both side walls
#macro Full_Case(Length, Seed)
  union {
    object { Open_Bookcase(Length, .32, 2.2, 5) }
    #for (I, 0, 4)
      object { Shelf_Books(Length - .08, Seed + I) translate <-Length / 2 + .04, .1 + I * (2.2 - .14) / 5, -.04> }
    #end
  }
#end
Scenery(object { Full_Case(1.5, 5) rotate -90 * y translate <Left, 0, 2.4> })
Scenery(object { Full_Case(1.2, 17) rotate -90 * y translate <Left, 0, 4.0> })
Scenery(object { Full_Case(1.1, 29) rotate 90 * y translate <Right, 0, 3.7> })
Scenery(object { Full_Case(.8, 41) translate <1.35, 0, Depth> })

// ---- the reading table and its chair; the pile of books on it
Scenery(union {
  object { Desk(1.2, .7, .78) rotate 180 * y translate Table_At }
  object { Chair() rotate 160 * y translate Table_At + <-.1, 0, -.55> }
})
#declare Pile_At = Table_At + <-.2, .78, -.05>;
#macro Pile_Book(I, W, L, T)
  union {
    box { <0, 0, 0>, <W, T, L> M_Fabric(<.3, .24, .18>) }
    box { <.004, .003, .004>, <W + .002, T - .003, L - .004> M_Paper(<.82, .78, .66>) }
    box { <0, T, 0>, <W, T + .0008, L>
      texture { pigment { image_map { png "covers.png" interpolate 2 } rotate 90 * x scale <5 * W, 1, L> translate <-(I - 1) * W, T, 0> } finish { diffuse .8 } } }
    translate <-W / 2, 0, -L / 2>
  }
#end
Camera("bookPile", Pile_At + <.02, .62, -.38>, Pile_At + <0, 0, .02>, 52)
Part("book1", object { Pile_Book(1, .19, .266, .06) rotate 8 * y translate Pile_At + <-.17, 0, .08> })
Part("book2", object { Pile_Book(2, .15, .21, .03) rotate -14 * y translate Pile_At + <.03, 0, .16> })
Part("book3", object { Pile_Book(3, .14, .196, .035) rotate 22 * y translate Pile_At + <.2, 0, .06> })
Part("book4", object { Pile_Book(4, .16, .224, .04) rotate -6 * y translate Pile_At + <.05, 0, -.1> })
Part("argueBook", object { Pile_Book(5, .17, .238, .05) rotate 30 * y translate Pile_At + <-.16, 0, -.14> })
Scenery(union {
  object { Books(3, 51) rotate 20 * y translate Table_At + <.45, .78, -.1> }
  object { Papers(4, .15, 301) translate Table_At + <.3, .781, -.2> }
  difference { cylinder { 0, .09 * y, .035 } cylinder { .008 * y, .1 * y, .03 } translate Table_At + <-.5, .78, .2>
    texture { pigment { srgb <.6, .58, .52> } finish { specular .4 roughness .01 } } }
})

// ---- books fallen and heaped on the floor, a ladder of steps, a globe on a stand
Scenery(union {
  object { Books(5, 61) rotate 40 * y translate <-1.3, 0, 1.4> }
  object { Books(3, 71) rotate -20 * y translate <-1.0, 0, 1.1> }
  object { Book(.15, .22, .03, <.4, .2, .14>) rotate <0, 70, 6> translate <.2, .02, 1.2> }
  object { Book(.16, .24, .035, <.2, .28, .24>) rotate <4, -30, 0> translate <-.5, .02, 3.6> }
  object { Papers(3, .35, 311) translate <.3, .001, 3.2> }
  union {
    sphere { <0, 1.05, 0>, .2 texture { pigment { bozo turbulence .9 scale .12 colour_map { [0 srgb <.4, .5, .46>] [.5 srgb <.4, .5, .46>] [.52 srgb <.7, .62, .42>] [1 srgb <.66, .58, .4>] } } finish { specular .3 roughness .02 } } }
    torus { .215, .008 rotate 70 * x translate 1.05 * y texture { M_Brass } }
    cylinder { 0, .85 * y, .02 texture { M_Brass } }
    cone { 0, .18, .06 * y, .05 M_Wood(<.3, .2, .12>) }
    translate <1.55, 0, 2.6>
  }
})

Marker("table", Table_At + <-.6, 0, -.35>, Table_At + <.6, .8, .35>)
Marker("window", Window_Min, Window_Max)

Kit_Finish()
