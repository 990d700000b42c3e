// Patient room 3 by its door's plate: a cold room, kept tidier than the others. Green panelling to the
// dado, cream plaster above gone grey with damp, dark boards. A standard lamp still burns in the corner;
// the moon comes in at the window. On the back wall, where a mirror belongs, hangs a small painting of
// the house. A writing desk on the left, a bed on the right, and on the bedside table a wooden box with
// four brass dials in a cross.
#include "kit.inc"

#declare Width = 3.8;
#declare Depth = 4.2;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end
#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

// the mirror wall's hook, straight ahead on the back wall
#declare Hook = <.05, 1.55, Depth>;
#declare Wall_Unit = .6 / 480;    // metres per content unit across the mirror wall's view
#declare Desk_Centre = <Left + .33, 0, 3.05>;
#declare Pencil_At = Desk_Centre + <.05, .761, -.12>;
#declare Key_At = Desk_Centre + <-.08, .761, .16>;
#declare Table_At = <.85, 0, Depth - .25>;
// the dial box on the bedside table: its face looks up and towards the room
#declare Dial_Face = Table_At + <0, .62 + .09, 0>;
#declare Dial_Unit = .24 / 480;   // metres per content unit across the dial box's view
#macro DB(X, Y) (Dial_Face + <(X - 240) * Dial_Unit, 0, (160 - Y) * Dial_Unit>) #end
#declare Window_Min = <Right, 1.25, 1.5>;  #declare Window_Max = <Right, 2.25, 2.4>;

Camera("main", <-.15, 1.6, .55>, <.15, 1.05, Depth>, 70)
Camera("desk", Desk_Centre + <.62, 1.35, .02>, Desk_Centre + <.02, .76, .03>, 58)
Camera("mirrorWall", Hook - .95 * z, Hook, 2 * degrees(atan2(240 * Wall_Unit, .95)))
// straight down onto the dial box, the cross centred as its screen draws the dials
Camera("lockBox", DB(240, 160) + .5 * y, DB(240, 160) + .0001 * z, 2 * degrees(atan2(240 * Dial_Unit, .5)))

Outside(<.06, .1, .2>)

#declare Shell_Upper = M_Plaster(<.66, .64, .56>)
#declare Shell_Lower = M_Wall_Paint(C_Bottle_Green * .85)
#declare Shell_Floor = M_Floor_Boards(<.26, .18, .12>, .11)
#declare Shell_Ceiling = M_Plaster(<.62, .62, .58>)
#declare Shell_Trim = M_Painted_Wood(<.12, .18, .14>)
#declare Shell_Dado = 1.0;
Scenery(Shell(Width, Depth, Height, box { Window_Min - .1 * x, Window_Max + .4 * x }))

// ---- lights: the standard lamp in the back left corner, the moon from the right
#declare Standard_At = <Left + .35, 0, Depth - .35>;
Scenery(union {
  cylinder { 0, .03 * y, .16 texture { M_Brass } }
  cylinder { 0, 1.45 * y, .012 texture { M_Brass } }
  difference {
    cone { <0, 1.35, 0>, .24, <0, 1.62, 0>, .14 }
    cone { <0, 1.349, 0>, .235, <0, 1.621, 0>, .135 }
    texture { pigment { srgbt <.8, .62, .4, .2> } finish { diffuse .8 emission .35 } }
  }
  light_source { <0, 1.45, 0> srgb C_Lamp_Amber * 1.5
    area_light .15 * x, .15 * z, Kit_Area_Samples, Kit_Area_Samples adaptive 0 circular orient
    fade_distance 1.3 fade_power 2 }
  translate Standard_At
})
Moonlight(<.3, .6, 1.8>, <-1, -.8, .3>, 1.8)
Fill_Light(<0, 2.0, .6>, <.55, .62, .7>, 1.25)
Fill_Light(<.4, 1.8, 3.0>, <.6, .62, .66>, .45)
Fill_Light(Hook - .8 * z, <.66, .64, .6>, .3)
Fill_Light(Dial_Face + <-.3, .6, -.3>, <.7, .66, .6>, .18)
Scenery(union {
  box { Window_Min + <.05, 0, 0>, Window_Max + <.06, 0, 0> texture { M_Glass } }
  #for (Z, Window_Min.z + .1, Window_Max.z - .05, .13) cylinder { <Right - .02, Window_Min.y, Z>, <Right - .02, Window_Max.y, Z>, .01 } #end
  M_Enamel(<.25, .26, .24>)
})

// ---- the mirror wall: a hook at eye height, the painting hung on it. A paler square shows where a
// larger mirror hung before it.
Scenery(union {
  cylinder { Hook - .0006 * z, Hook - .0004 * z, .15 pigment { srgbt <.84, .82, .74, .78> } no_shadow }
  union {
    cylinder { 0, -.03 * z, .004 }
    torus { .008, .002 rotate 90 * x translate <0, -.008, -.03> }
    translate Hook + .116 * y
    texture { M_Brass }
  }
})
#declare Painting_W = .4;  #declare Painting_H = .3;
Part("painting", union {
  object { Framed_Print("houseAtDusk.png", Painting_W, Painting_H) }
  // its cord, up to the hook
  cylinder { <.05, Painting_H, -.01>, <Painting_W / 2, Painting_H + .06, -.02>, .002 }
  cylinder { <Painting_W - .05, Painting_H, -.01>, <Painting_W / 2, Painting_H + .06, -.02>, .002 }
  translate Hook + <-Painting_W / 2, .04 - Painting_H, 0>
})
// the hand mirror hung upright on the hook, as the room sees it once hung
Part("mirror", union {
  // the round hand mirror, hung by the brass loop at its top, glass to the room
  difference {
    cylinder { <0, 0, -.012>, <0, 0, 0>, .1 }
    cylinder { <0, 0, -.02>, <0, 0, -.008>, .085 }
    texture { pigment { srgb <.45, .16, .1> } finish { specular .5 roughness .02 } }
  }
  torus { .087, .004 rotate 90 * x translate -.01 * z texture { M_Brass } }
  cylinder { <0, 0, -.0095>, <0, 0, -.009>, .086 texture { pigment { srgb <.5, .52, .5> } finish { diffuse .1 specular .9 roughness .002 reflection .6 } } }
  torus { .011, .003 rotate 90 * x translate <0, .108, -.006> texture { M_Brass } }
  translate Hook + <0, 0, -.006>
})
Marker("mirrorWall", Hook + <-.6, -.6, 0>, Hook + <.6, .5, 0>)

// ---- the writing desk on the left, the pencil and the key on it
Scenery(object { Desk(1.1, .6, .76) rotate -90 * y translate Desk_Centre })
Scenery(object { Chair() rotate -70 * y translate Desk_Centre + <.55, 0, -.2> })
Part("pencil", object {
  union {
    cylinder { <0, 0, 0>, <.16, 0, 0>, .0035 pigment { srgb <.2, .32, .22> } }
    cone { <.16, 0, 0>, .0035, <.178, 0, 0>, .0008 pigment { srgb <.78, .66, .5> } }
    cylinder { <-.012, 0, 0>, <0, 0, 0>, .0036 texture { M_Brass } }
    cylinder { <-.022, 0, 0>, <-.012, 0, 0>, .0034 pigment { srgb <.7, .35, .35> } }
    finish { diffuse .7 specular .2 }
  }
  rotate -35 * y translate Pencil_At + .0035 * y
})
Part("key", union {
  torus { .014, .004 }
  cylinder { <.014, 0, 0>, <.075, 0, 0>, .0035 }
  box { <.055, -.002, -.016>, <.072, .002, 0> }
  box { <.042, -.002, -.01>, <.049, .002, 0> }
  // its paper tag on a loop of string
  box { <-.06, -.0008, -.015>, <-.022, .0008, .015> rotate 10 * y M_Paper(<.82, .76, .6>) }
  cylinder { <-.022, 0, 0>, <-.012, 0, 0>, .0007 pigment { srgb .3 } }
  scale 1.2 rotate 60 * y translate Key_At + .004 * y texture { M_Brass }
})
Scenery(union {
  object { Papers(4, .12, 211) translate Desk_Centre + <.02, .761, -.04> }
  object { Books(2, 31) rotate 10 * y translate Desk_Centre + <-.05, .761, -.42> }
  difference { cylinder { 0, .1 * y, .035 } cylinder { .008 * y, .11 * y, .03 } translate Desk_Centre + <-.15, .761, .38>
    texture { pigment { srgb <.62, .6, .55> } finish { specular .4 roughness .01 } } }
})

// ---- the bed along the right wall under the window, and the bedside table with the dial box
Scenery(union {
  object { Bed_Frame(1.95, .9, .45) translate <Right - .5, 0, Depth - 2.0 - .62> }
  object { Mattress(1.9, .86, .14) translate <Right - .5, .45, Depth - 1.97 - .62> }
  superellipsoid { <.2, .2> scale <.44, .035, .9> translate <Right - .5, .6, Depth - 1.0 - .62> M_Fabric(<.6, .58, .52>) normal { wrinkles .8 scale <.2, .05, .3> } }
})
Scenery(object { Cabinet(.44, .4, .62) translate Table_At })
// The dial box: dark wood, brass, the crescent and star inlaid between four sockets. The dials are
// drawn by the box's screen; the sockets here take them.
#declare Dial_Box = union {
  difference {
    Rounded(DB(90, 310) - .09 * y, DB(390, 10) + 0 * y, .008)
    #for (I, 0, 3)
      #local C = array[4] { <233.5, 106>, <173.4, 164>, <295.1, 164>, <233.5, 226.5> };
      cylinder { DB(C[I].x, C[I].y) - .006 * y, DB(C[I].x, C[I].y) + .01 * y, 33 * Dial_Unit }
    #end
    M_Wood(<.3, .16, .08>)
  }
  #for (I, 0, 3)
    #local C = array[4] { <233.5, 106>, <173.4, 164>, <295.1, 164>, <233.5, 226.5> };
    cylinder { DB(C[I].x, C[I].y) - .007 * y, DB(C[I].x, C[I].y) - .005 * y, 33 * Dial_Unit texture { M_Soot } }
    torus { 35 * Dial_Unit, 2.2 * Dial_Unit translate DB(C[I].x, C[I].y) texture { M_Brass } }
    // the mark over each socket that shows which way is up
    box { DB(C[I].x - 1.6, C[I].y - 45), DB(C[I].x + 1.6, C[I].y - 38) + .0006 * y texture { M_Brass } }
  #end
  // the crescent and star in brass between the dials
  difference {
    cylinder { DB(233.5, 165), DB(233.5, 165) + .0008 * y, 16 * Dial_Unit }
    cylinder { DB(239, 161) - .001 * y, DB(239, 161) + .002 * y, 13 * Dial_Unit }
  }
  prism { linear_sweep 0, .0008, 11,
    #for (I, 0, 9) #local R = (mod(I, 2) = 0 ? 7 : 3) * Dial_Unit; <sin(radians(I * 36)) * R, cos(radians(I * 36)) * R>, #end
    <0, 7 * Dial_Unit>
    translate DB(250, 150) }
  texture { M_Brass }
}
Part("dialBox", object { Dial_Box })

// ---- a wardrobe in the back left beside the lamp, one door ajar on a coat; boxes on it
Scenery(union {
  object { Wardrobe(.9, .55, 1.95, 0) translate <-.85, 0, Depth> }
  object { Carton(.4, .35, .25) rotate 8 * y translate <-.85, 2.0, Depth - .3> }
})

// ---- the book of this room, left on the chair by the desk; a rug; a suitcase under the bed
Part("book", object { Book(.16, .23, .04, <.2, .25, .35>) rotate 25 * y translate Desk_Centre + <.55, .46, -.2> })
Scenery(union {
  box { <-.7, 0, -.45>, <.7, .006, .45> translate <0, 0, 2.2>
    texture { pigment { bozo turbulence .6 scale .2 colour_map { [0 srgb <.3, .14, .1>] [.5 srgb <.22, .1, .08>] [1 srgb <.35, .22, .12>] } } normal { bumps .3 scale .01 } finish { diffuse .8 } } }
  Rounded(<-.3, 0, -.22>, <.3, .18, .22>, .02) translate <Right - .55, 0, 1.3> M_Fabric(<.35, .24, .16>)
})
// the pencilled hint on the back wall, beside the hook where a mirror belongs, clear of the wardrobe
Scenery(object { Decal("turnIt.png", 1.15, .46) rotate 1.5 * z translate <.66, 1.47, Depth> })

Marker("desk", Desk_Centre + <-.32, 0, -.55>, Desk_Centre + <.32, .8, .55>)
Marker("lockBox", DB(90, 310) - .1 * y, DB(390, 10))
Marker("window", Window_Min, Window_Max)
Marker("bed", <Right - .95, 0, Depth - 2.62>, <Right, .65, Depth - .62>)
Marker("standardLamp", Standard_At + <-.25, 0, -.25>, Standard_At + <.25, 1.62, .25>)

Kit_Finish()
