// Corridor B, the ward: long, cold and wet. White tiles to shoulder height, blue-grey paint above,
// grey terrazzo underfoot. The moon comes in through a row of high windows on the left and lays cold
// squares on the floor; a ceiling tile has fallen where the roof leaks, and a trolley bed has been left
// along the right wall. Two doors on each side: patient room 2 and the library first, then patient
// room 3 and the store; at the end the staff door, steel, with its card reader.
#include "kit.inc"

#declare Width = 2.5;
#declare Depth = 14;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

#declare Door_W = .9;  #declare Door_H = 2.05;
// where each door starts along the corridor (its opening runs Door_W further)
#declare Room2_Z = 2.6;    // left: patient room 2
#declare Library_Z = 3.6;  // right: the library
#declare Room3_Z = 7.6;    // left: patient room 3
#declare Store_Z = 8.4;    // right: the store
#declare End_W = 1.05;  #declare End_H = 2.1;  #declare End_X = -.52;  // the staff door in the end wall
#declare Reader_At = <End_X + End_W + .28, 1.25, Depth>;

Camera("main", <.1, 1.6, .3>, <0, 1.25, Depth>, 70)
Camera("middle", <.05, 1.6, 5.7>, <0, 1.22, Depth>, 66)
Camera("swipeDoor", <.2, 1.5, Depth - 2.9>, <.02, 1.25, Depth>, 60)
Camera("swipeBox", Reader_At + <-.04, -.04, -.5>, Reader_At + <.01, -.04, 0>, 52)
// the four doors from across the corridor, square on, drawn 480 by 360
#declare Door_Eye = 1.22;
Camera("doorRoom2", <Right - .2, Door_Eye, Room2_Z + Door_W / 2>, <Left, Door_Eye, Room2_Z + Door_W / 2>, 66)
Camera("doorRoom3", <Right - .2, Door_Eye, Room3_Z + Door_W / 2>, <Left, Door_Eye, Room3_Z + Door_W / 2>, 66)
Camera("doorLibrary", <Left + .2, Door_Eye, Library_Z + Door_W / 2>, <Right, Door_Eye, Library_Z + Door_W / 2>, 66)
Camera("doorStore", <Left + .2, Door_Eye, Store_Z + Door_W / 2>, <Right, Door_Eye, Store_Z + Door_W / 2>, 66)

Outside(<.04, .06, .12>)

#declare Shell_Upper = M_Wall_Paint(<.5, .56, .6>)
#declare Shell_Lower = M_Brick_Tiles(<.78, .79, .74>, .1)
#declare Shell_Floor = M_Terrazzo(<.52, .53, .5>)
#declare Shell_Ceiling = M_Plaster(<.6, .62, .6>)
#declare Shell_Trim = M_Painted_Wood(<.34, .38, .4>)
#declare Shell_Dado = 1.45;

#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end
#macro On_Left_Wall(Z) rotate -90 * y translate <Left, 0, Z> #end

// the high windows on the left, above the doors' height
#declare Window_Y0 = 2.2;  #declare Window_Y1 = 2.62;
#declare Windows = union {
  #for (Z, 1.2, Depth - 1, 2.4)
    box { <Left - .4, Window_Y0, Z>, <Left + .1, Window_Y1, Z + 1.1> }
  #end
}
Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Door_W, Door_H) On_Left_Wall(Room2_Z) }
    object { Door_Opening(Door_W, Door_H) On_Left_Wall(Room3_Z) }
    object { Door_Opening(Door_W, Door_H) On_Right_Wall(Library_Z + Door_W) }
    object { Door_Opening(Door_W, Door_H) On_Right_Wall(Store_Z + Door_W) }
    object { Door_Opening(End_W, End_H) translate <End_X, 0, Depth> }
    object { Windows }
  })
)
Scenery(union {
  #for (Z, 1.2, Depth - 1, 2.4)
    box { <Left - .1, Window_Y0, Z>, <Left - .09, Window_Y1, Z + 1.1> texture { M_Glass } }
    #for (B, Z + .1, Z + 1.05, .14) cylinder { <Left - .05, Window_Y0, B>, <Left - .05, Window_Y1, B>, .008 M_Enamel(<.25, .26, .24>) } #end
  #end
})

// ---- lights: the moon through the windows is the corridor's light; one tube in the middle still
// stutters; the staff door's reader glows red at the end
Moonlight(<.4, 0, 6>, <1, -1.05, .35>, 3.2)
Scenery(object { Fluorescent_Tube(1.2, .5) translate <0, Height, 6.4> })
Scenery(object { Fluorescent_Tube(1.2, 0) translate <0, Height, 2.4> })
Scenery(object { Fluorescent_Tube(1.2, 0) translate <0, Height, 10.6> })
Fill_Light(<0, 2.2, 1.2>, <.5, .58, .7>, .7)
Fill_Light(<0, 2.2, 4.5>, <.5, .58, .7>, .5)
Fill_Light(<0, 2.2, 8.5>, <.5, .58, .7>, .55)
Fill_Light(<0, 2.0, Depth - 1.2>, <.55, .55, .62>, .45)
// low lights along the doors, so that each door reads from across the corridor
#for (Z, 3, 9, 2) Fill_Light(<0, 1.4, Z>, <.55, .6, .68>, .3) #end
// a caged bulkhead lamp over the staff door, the one light the building still keeps on
Scenery(union {
  difference { sphere { 0, .09 scale <1, .7, .6> } box { <-1, -1, 0>, <1, 1, 1> } pigment { srgbt <1, .95, .85, .3> } finish { emission .9 } no_shadow }
  #for (A, -60, 60, 30) torus { .092, .004 rotate 90 * x rotate A * y scale <1, .7, .6> M_Enamel(<.2, .2, .2>) } #end
  light_source { <0, -.02, -.15> srgb <1, .86, .66> * 1.1 fade_distance .9 fade_power 2 }
  translate <End_X + End_W / 2, End_H + .45, Depth>
})

// ---- the doors, each with the plate of its room beside it at eye height
#declare Door_Paint = M_Enamel(<.5, .56, .6>)
#macro Ward_Door(Open)
  union {
    object { Door(Door_W, Door_H, Open, true) }
    // the dark of the room behind the wired glass
    box { <-.05, 0, .25>, <Door_W + .05, Door_H, .3> texture { M_Soot } }
  }
#end
Part("doorRoom2", object { Ward_Door(0) On_Left_Wall(Room2_Z) })
Part("doorRoom3", object { Ward_Door(0) On_Left_Wall(Room3_Z) })
Part("doorLibrary", object { Ward_Door(0) On_Right_Wall(Library_Z + Door_W) })
Part("doorStore", object { #declare Door_Paint = M_Enamel(<.55, .5, .36>) Ward_Door(0) On_Right_Wall(Store_Z + Door_W) })
Scenery(union {
  object { Decal("room2Sign.png", .5, .222) On_Left_Wall(Room2_Z + Door_W + .12) translate 1.5 * y }
  object { Decal("room3Sign.png", .5, .222) On_Left_Wall(Room3_Z + Door_W + .12) translate 1.5 * y }
  object { Decal("librarySign.png", .5, .222) On_Right_Wall(Library_Z - .12) translate 1.5 * y }
  object { Decal("storeSign.png", .5, .222) On_Right_Wall(Store_Z - .12) translate 1.5 * y }
})

// ---- the staff door: heavy steel in a steel frame, a push plate, its plate and the card reader
#declare Door_Paint = M_Enamel(<.36, .38, .38>)
Part("endDoor", union {
  object { Door(End_W, End_H, 0, false) }
  box { <-.05, 0, .25>, <End_W + .05, End_H, .3> texture { M_Soot } }
  translate <End_X, 0, Depth>
})
Scenery(object { Decal("staffSign.png", .45, .14) translate <End_X + End_W / 2 - .225, End_H + .12, Depth> })
Scenery(object { Card_Reader(1) translate Reader_At })
// The reader was fitted after the wall: a steel backplate screwed over the tiles, its cable run up to
// the ceiling in a clipped conduit, a keyed override under it, and the slot's rails rubbed bright by
// years of cards.
Scenery(union {
  difference {
    Rounded(<-.075, -.105, -.008>, <.125, .13, 0>, .004)
    box { <-.05, -.085, -.01>, <.07, .095, .001> }
  }
  #for (X, 0, 1) #for (Y, 0, 1)
    union {
      cylinder { <0, 0, -.0085>, <0, 0, -.0065>, .006 }
      box { <-.004, -.0008, -.0095>, <.004, .0008, -.0083> rotate (30 + 50 * X + 20 * Y) * z pigment { srgb .04 } }
      translate <-.062 + X * .174, -.093 + Y * .21, 0>
    }
  #end #end
  M_Enamel(<.5, .52, .5>)
  translate Reader_At
})
Scenery(union {
  cylinder { <.01, .13, -.014>, <.01, Height - Reader_At.y, -.014>, .011 }
  #for (Y, .3, Height - Reader_At.y - .1, .35)
    box { <-.008, Y - .008, -.028>, <.028, Y + .008, -.001> }
  #end
  // the override's keyhole in a brass boss
  cylinder { <0, 0, -.012>, <0, 0, 0>, .016 translate <.1, -.065, 0> texture { M_Brass } }
  box { <-.0015, -.006, -.0125>, <.0015, .004, -.0115> translate <.1, -.065, 0> pigment { srgb .02 } }
  cylinder { <0, 0, -.0128>, <0, 0, -.0118>, .003 translate <.1, -.061, 0> pigment { srgb .02 } }
  texture { M_Steel }
  translate Reader_At
})
Scenery(union {
  #for (S, -1, 1, 2)
    box { <.05 + S * .012 - .002, -.09, -.0525>, <.05 + S * .012 + .002, .09, -.05> }
  #end
  texture { pigment { srgb <.5, .5, .52> } finish { metallic .8 specular .6 roughness .02 } }
  translate Reader_At
})
Marker("cardReader", Reader_At + <-.05, -.095, -.055>, Reader_At + <.072, .095, 0>)
// a dirty ring of hands round the reader, and a word scratched beside it
Scenery(disc { Reader_At + <0, 0, -.0012>, z, .14 pigment { bozo turbulence .8 scale .03
  colour_map { [0 srgbt <.2, .18, .14, .55>] [1 srgbt <.2, .18, .14, 1>] } } no_shadow })
Scenery(object { Decal("swipe.png", .2, .07) translate Reader_At + <-.1, -.18, 0> })

// ---- the leak: a hole in the ceiling, its tile on the floor in pieces, a puddle spreading from it
Scenery(union {
  box { <-.3, Height - .02, 5.0>, <.3, Height + .05, 5.6> texture { M_Soot } }
  object { Puddle(.55, 4) translate <.05, 0, 5.35> }
  object { Puddle(.3, 9) translate <.45, 0, 5.9> }
  box { <-.28, 0, -.28>, <.28, .018, .28> rotate <4, 30, 0> translate <-.25, .01, 5.6> M_Plaster(<.62, .6, .55>) }
  box { <-.18, 0, -.12>, <.18, .018, .12> rotate <-6, -40, 3> translate <.35, .01, 4.8> M_Plaster(<.6, .58, .52>) }
  box { <-.1, 0, -.08>, <.1, .015, .08> rotate <0, 70, 8> translate <.05, .01, 6.4> M_Plaster(<.58, .56, .5>) }
})

// ---- the trolley bed left along the right wall between the library and the store, a sheet over it
Scenery(union {
  object { Bed_Frame(1.9, .7, .62) }
  superellipsoid { <.3, .15> scale <.4, .04, 1.0> translate <0, .66, .95> M_Fabric(<.7, .72, .7>) normal { wrinkles .9 scale <.2, .05, .3> } }
  rotate 1.5 * y translate <Right - .45, 0, 5.4>
})

// ---- what else is left: papers, a wheelchair's worth of cartons, a chair by the store door
Scenery(union {
  object { Papers(4, .4, 88) translate <-.3, .001, 2.2> }
  object { Papers(3, .3, 97) translate <.3, .001, 9.8> }
  object { Chair() rotate -80 * y translate <Right - .35, 0, 10.1> }
  object { Carton(.45, .35, .3) rotate 8 * y translate <Left + .3, 0, 11.6> }
  object { Bottle(.22, <.3, .34, .22>) translate <Left + .2, 0, 9.9> }
})

// ---- what a press should answer, and where the corridor goes on
Marker("middleOfCorridor", <-.6, 0, 7.0>, <.6, 2.2, 7.0>)
Marker("windows", <Left, Window_Y0, 1.2>, <Left, Window_Y1, Depth - 1>)
Marker("trolley", <Right - .8, 0, 5.4>, <Right, .75, 7.3>)
Marker("puddle", <-.5, 0, 4.8>, <.8, .02, 6.2>)

Kit_Finish()
