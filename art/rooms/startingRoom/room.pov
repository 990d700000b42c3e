// The starting room: a patient's room of the shut clinic, locked. A metal bed with a bare mattress on
// the left under a high barred window; the main door ahead, a vent high beside it; a desk on the right
// near us and the bathroom door beyond it. The desk lamp still works; the tube overhead barely does.
#include "kit.inc"

#declare Width = 3.9;
#declare Depth = 4.9;
#declare Height = 2.8;
#declare Right = Width / 2;
#declare Left = -Width / 2;

// Where things are, in the room's own metres (x right, z away from us).
#declare Main_Door_X = -.42;   #declare Main_Door_W = .92;  #declare Main_Door_H = 2.08;
#declare Bath_Door_Z = 3.75;  #declare Bath_Door_W = .84;  #declare Bath_Door_H = 2.02;
#declare Vent_Min = <1.0, 1.52, Depth>;  #declare Vent_Max = <1.5, 1.85, Depth>;
#declare Window_Min = <Left, 1.85, 3.3>; #declare Window_Max = <Left, 2.45, 4.1>;

#declare Main_Eye = <.05, 1.55, .2>;
Camera("main", Main_Eye, <.05, 1.12, Depth>, 72)
Camera("vent", <1.12, 1.98, 4.0>, <1.25, 1.67, Depth>, 58)
// the close-ups, each from where someone standing (or kneeling on the bed) would look
Camera("farSide", <-.15, 1.45, 2.75>, <-1.45, .72, 4.55>, 62)
Camera("writing", <-1.2, .84, 4.33>, <-1.95, .8, 4.33>, 66)
Camera("leftDesk", <1.02, 1.42, 4.02>, <1.02, .74, 4.66>, 62)
Camera("rightDesk", <.62, 1.46, 2.62>, <1.55, .74, 2.74>, 64)
// kneeling by the bed's foot, looking down the mattress to the pillow and the head rail
Camera("mattress", <-1.38, 1.42, 3.5>, <-1.45, .5, 4.06>, 72)

Outside(<.1, .16, .3>)

// The bathroom door is turned onto the right wall; the same turn cuts its hole.
#macro On_Right_Wall(Z) rotate 90 * y translate <Right, 0, Z> #end

Scenery(
  Shell(Width, Depth, Height, union {
    object { Door_Opening(Main_Door_W, Main_Door_H) translate <Main_Door_X, 0, Depth> }
    object { Door_Opening(Bath_Door_W, Bath_Door_H) On_Right_Wall(Bath_Door_Z + Bath_Door_W) }
    box { Vent_Min - .1 * z, Vent_Max + .4 * z }
    box { Window_Min - .4 * x, Window_Max + .1 * x }
  })
)

// ---- lights: the lamp on the desk is the warm heart of the picture; moonlight falls over the bed.
#declare Lamp_Place = <1.62, .76, 3.2>;
Scenery(object { Desk_Lamp(1.15) rotate 100 * y translate Lamp_Place })
Moonlight(<-1.1, .5, 3.6>, <1, -.85, .1>, 2)
Scenery(object { Fluorescent_Tube(1.2, .55) rotate 90 * y translate <0, Height, 3.9> })
Fill_Light(<.2, 2.1, .5>, <.55, .62, .66>, .8)

// ---- the window: wired glass behind bars, the night beyond
Scenery(union {
  box { Window_Min + <-.1, 0, 0>, Window_Max + <-.08, 0, 0> texture { M_Glass } }
  #for (Z, Window_Min.z + .1, Window_Max.z - .05, .12)
    cylinder { <Left - .02, Window_Min.y, Z>, <Left - .02, Window_Max.y, Z>, .011 }
  #end
  cylinder { <Left - .02, Window_Min.y + .3, Window_Min.z>, <Left - .02, Window_Min.y + .3, Window_Max.z>, .011 }
  M_Enamel(<.25, .26, .24>)
})

// ---- the doors. Each is a closed part and an open one, frame and all, so that the open door's layer
// carries its own frame in front of what the opening shows; a view hides the open ones.
#declare Door_Paint = M_Enamel(C_Bottle_Green * 1.15)
// What the main camera sees of the space behind an opening whose corners are P0 to P3, in order round
// it: a layer of an open door shows only that, since the walls around it are not in the layer.
#macro Seen_Through(P0, P1, P2, P3) Seen_Through_From(Main_Eye, P0, P1, P2, P3) #end

// what the main door opens on: the corridor's dark, its far wall picked out by the exit sign
#declare Corridor = union {
  box { <-2, -.1, Depth + .15>, <2, 0, Depth + 1.7> M_Linoleum(.9) }
  box { <-2, 0, Depth + 1.7>, <2, 2.7, Depth + 1.8> M_Plaster(<.42, .44, .38>) }
  box { <-2, 2.6, Depth + .15>, <2, 2.7, Depth + 1.8> texture { M_Soot } }
  box { <-2.1, -.1, Depth + .15>, <-2, 2.7, Depth + 1.8> texture { M_Soot } }
  box { <2, -.1, Depth + .15>, <2.1, 2.7, Depth + 1.8> texture { M_Soot } }
  box { <-.55, 2.12, Depth + 1.69>, <-.2, 2.27, Depth + 1.7> pigment { srgb <.2, .9, .4> } finish { emission .9 } }
  light_source { <-.38, 2.0, Depth + 1.5> srgb <.3, .8, .45> * .6 fade_distance .8 fade_power 2 }
}
#declare Main_Door = object { Door(Main_Door_W, Main_Door_H, 0, true) translate <Main_Door_X, 0, Depth> }
Part("mainDoor", Main_Door)
Part("mainDoorOpen", union {
  object { Door(Main_Door_W, Main_Door_H, 72, true) translate <Main_Door_X, 0, Depth> }
  object { Corridor clipped_by { Seen_Through(<Main_Door_X, 0, Depth>, <Main_Door_X + Main_Door_W, 0, Depth>,
                                              <Main_Door_X + Main_Door_W, Main_Door_H, Depth>, <Main_Door_X, Main_Door_H, Depth>) } }
})
Scenery(object { Corridor })

// what the bathroom door opens on: the bathroom's cold tiles and its one bulb
#declare Bath_Glimpse = union {
  box { <Right + .15, -.1, Bath_Door_Z - 1.2>, <Right + 2.3, 2.6, Bath_Door_Z + 1.6>
    M_Tiles(.5) texture { pigment { srgbt <.75, .8, .8, .35> } } hollow }
  light_source { <Right + 1.1, 2.2, Bath_Door_Z + .5> srgb <.75, .85, .9> * 1.1 fade_distance 1.2 fade_power 2 }
}
#declare Bath_Door = object {
  #declare Door_Paint = M_Enamel(<.46, .48, .42>)
  Door(Bath_Door_W, Bath_Door_H, 0, false) On_Right_Wall(Bath_Door_Z + Bath_Door_W) }
Part("bathroomDoor", Bath_Door)
Part("bathroomDoorOpen", union {
  object { Door_Frame(Bath_Door_W, Bath_Door_H) On_Right_Wall(Bath_Door_Z + Bath_Door_W) }
  // the leaf swings away into the bathroom, so only what the opening shows of it is kept
  union {
    object { Door_Leaf(Bath_Door_W, Bath_Door_H, .045, false) rotate -80 * y translate <.005, 0, .06> On_Right_Wall(Bath_Door_Z + Bath_Door_W) }
    object { Bath_Glimpse }
    clipped_by { Seen_Through(<Right, 0, Bath_Door_Z>, <Right, 0, Bath_Door_Z + Bath_Door_W>,
                              <Right, Bath_Door_H, Bath_Door_Z + Bath_Door_W>, <Right, Bath_Door_H, Bath_Door_Z>) }
  }
})
#declare Door_Paint = M_Enamel(C_Bottle_Green * 1.15)

// ---- the bed and its mattress, head against the back wall
#declare Bed_Z = Depth - 2.02;
#declare Bed_X = Left + .52;
Scenery(object { Bed_Frame(1.95, .9, .42) translate <Bed_X, 0, Bed_Z> })
// The mattress is the kit's, worn by years: piping along its edges, deep buttons, a sag where a body
// lay, a tide mark of an old spill and a brown ring by the pillow, and its maker's cloth label.
#macro Worn_Mattress(Length, Width, Thickness)
  #local W = Width / 2;
  union {
    superellipsoid { <.12, .3> scale <W, Thickness / 2, Length / 2> translate <0, Thickness / 2, Length / 2>
      M_Ticking(.55)
      // the stains lie over the ticking: mostly clear, yellowed in blotches with darker rims
      texture { pigment { bozo turbulence .5 scale <.22, 1, .3> translate <.3, 0, .7>
        colour_map { [0 srgbt <1, 1, 1, 1>] [.74 srgbt <1, 1, 1, 1>] [.76 srgbt <.42, .3, .12, .4>]
                     [.8 srgbt <.62, .5, .28, .65>] [1 srgbt <.6, .5, .3, .6>] } } finish { diffuse .8 } }
      texture { pigment { spherical scale .13 translate <-.16, 0, 1.55> turbulence .25
        colour_map { [0 srgbt <1, 1, 1, 1>] [.1 srgbt <.3, .18, .08, .45>] [.2 srgbt <.5, .38, .2, .7>] [.45 srgbt <.5, .4, .25, .85>] [.5 srgbt <1, 1, 1, 1>] } } }
      // where the body lay, a long hollow, and the ticking pulled into folds round each button
      normal { average normal_map {
        [1 bumps .35 scale <.14, .05, .14>]
        [1 spherical -.6 scale <.3, 1, .8> translate <0, 0, Length * .55>]
      } }
    }
    // the piping round the top and bottom edges
    union { #for (Y, .012, Thickness - .012, Thickness - .024)
      #for (S, -1, 1, 2)
        cylinder { <S * (W - .012), Y, .03>, <S * (W - .012), Y, Length - .03>, .008 }
      #end
      cylinder { <-W + .03, Y, .012>, <W - .03, Y, .012>, .008 }
      cylinder { <-W + .03, Y, Length - .012>, <W - .03, Y, Length - .012>, .008 }
    #end M_Fabric(<.52, .52, .46>) }
    // buttons sunk into the top, each with a dark ring of cloth pulled round it
    #for (Z, .2, Length - .1, .28)
      #for (X, -W + .15, W - .1, .3)
        union {
          sphere { <0, 0, 0>, .013 scale <1, .5, 1> translate <X, Thickness - .002, Z> M_Fabric(<.26, .28, .3>) }
          cylinder { <X, Thickness - .001, Z>, <X, Thickness + .0005, Z>, .03 pigment { srgbt <.12, .11, .08, .55> } }
        }
      #end
    #end
    // the maker's label, stitched on the long side by the foot
    box { <W - .001, .035, .22>, <W + .002, .105, .36> pigment { srgb <.8, .77, .66> } finish { diffuse .8 } }
  }
#end
Part("mattress", object { Worn_Mattress(1.9, .86, .14) rotate 1.5 * y translate <Bed_X + .01, .42, Bed_Z + .03> })
Scenery(union {
  // a grey blanket dropped on the foot of the bed, and a flattened pillow at the head
  superellipsoid { <.25, .2> scale <.47, .045, .24> rotate <2, 6, -4> translate <Bed_X + .02, .6, Bed_Z + .3>
    M_Fabric(<.4, .22, .15>) normal { wrinkles 1.2 scale <.1, .05, .3> } }
  superellipsoid { <.6, .7> scale <.3, .055, .17> rotate 8 * y translate <Bed_X + .02, .6, Depth - .3> M_Fabric(<.74, .72, .64>) }
})

// ---- the bedside cabinet between the bed and the door, and the camera's puzzle box on it
#declare Cabinet_Place = <-.88, 0, Depth - .26>;
Scenery(object { Cabinet(.46, .4, .62) translate Cabinet_Place })
// The camera's box: a plain wooden box whose lid is two halves that slide apart, a picture laid into
// them in twelve tiles. Inside, on green baize, the camera and a small album.
#declare Box_Place = Cabinet_Place + <.01, .62, -.01>;
#declare Box_Lid_Y = .125;   // the lid's top, over the box's foot
// straight down onto the lid, so that its picture is a flat 320 by 243 units in the middle of the frame
Camera("cameraPuzzle", Box_Place + <0, Box_Lid_Y + .4157, 0>, Box_Place + <0, Box_Lid_Y, .002>, 60)
#declare Lid_Half = box { <0, .107, -.128>, <.186, Box_Lid_Y, .128> }
#macro Box_Lid(Side)  // Side -1 is the left half, 1 the right
  union {
    object { Lid_Half scale <Side, 1, 1> M_Wood(<.3, .18, .1>) }
    // its half of the picture, flush with the lid's top; the picture lies across both halves
    box { <min(0, Side * .16), Box_Lid_Y, -.1215>, <max(0, Side * .16), Box_Lid_Y + .0008, .1215>
      texture { pigment { image_map { png "boxPicture.png" interpolate 2 } rotate 90 * x scale <.32, 1, .243> translate <-.16, 0, -.1215> }
                finish { diffuse .75 specular .25 roughness .015 } } }
    // a brass edge where the halves meet
    box { <-.0015, Box_Lid_Y - .004, -.128>, <.0015, Box_Lid_Y + .0012, .128> translate Side * .0015 * x texture { M_Brass } }
  }
#end
Scenery(union {
  union {
    difference {
      box { <-.2, 0, -.15>, <.2, .11, .15> }
      box { <-.186, .02, -.128>, <.186, .2, .128> }
    }
    // a rim round the top that the lid halves run in
    difference {
      box { <-.2, .11, -.15>, <.2, Box_Lid_Y + .004, .15> }
      box { <-.187, .1, -.129>, <.187, .2, .129> }
    }
    M_Wood(<.33, .2, .11>)
  }
  union {
    box { <-.186, .02, -.128>, <.186, .03, .128> }
    // the baize bed raised round the camera's place
    box { <-.186, .03, -.128>, <.186, .05, -.09> } box { <-.186, .03, .09>, <.186, .05, .128> }
    M_Fabric(<.12, .26, .18>)
  }
  #for (X, -1, 1, 2) #for (Z, -1, 1, 2)
    box { <-.02, 0, -.02>, <.02, .118, .02> scale 1.01 translate <X * .19, 0, Z * .14> texture { M_Brass } }
  #end #end
  translate Box_Place
})
Part("lidLeft", object { Box_Lid(-1) translate Box_Place })
Part("lidRight", object { Box_Lid(1) translate Box_Place })
// the camera lies on its back, lens up, the album beside it
Part("cameraAndPhotoAlbum", union {
  union {
    Rounded(<-.075, .03, -.042>, <.075, .072, .042>, .004)
    texture { pigment { granite scale .004 colour_map { [0 srgb .05] [1 srgb .1] } } normal { granite .3 scale .003 } finish { specular .2 roughness .04 } }
  }
  box { <-.075, .066, -.044>, <.075, .073, .044> texture { M_Steel } }
  cylinder { <-.01, .072, 0>, <-.01, .098, 0>, .03 texture { M_Steel } }
  cylinder { <-.01, .098, 0>, <-.01, .101, 0>, .024 texture { M_Black_Rubber } }
  cylinder { <-.01, .1, 0>, <-.01, .1012, 0>, .019 texture { M_Glass } pigment { srgb <.05, .07, .12> } finish { specular .9 roughness .002 reflection .15 } }
  box { <.035, .072, -.03>, <.06, .08, -.012> texture { M_Glass } }
  torus { .009, .0025 translate <.05, .075, .025> texture { M_Steel } }
  object { Book(.1, .13, .022, <.42, .16, .12>) rotate 90 * y translate <.12, .03, 0> }
  translate Box_Place
})

// a bottle beside the box; it is left out of the views straight down onto the box, where it would stand
// over the lid's picture
Part("bottle", object { Bottle(.24, <.2, .35, .18>) translate Cabinet_Place + <-.16, .63, .08> })
Scenery(object { Bottle(.2, <.45, .3, .12>) rotate 90 * z translate <-1.35, .05, Depth - .5> })
Marker("cameraBox", Box_Place + <-.2, 0, -.15>, Box_Place + <.2, Box_Lid_Y, .15>)

// ---- the vent: a hole high in the back wall, its grill screwed over it, a key lying in the duct
// the duct lines the hole a little inside its edges, so its soot and not the wall's cut plaster shows
Scenery(difference {
  box { Vent_Min + <-.02, -.02, -.001>, Vent_Max + <.02, .02, .6> }
  box { Vent_Min + <.006, .006, -.1>, Vent_Max + <-.006, -.006, .5> }
  texture { M_Soot }
})
Scenery(box { Vent_Min + <0, 0, .5>, Vent_Max + <0, 0, .52> texture { M_Soot } })
Part("key", union {
  torus { .016, .004 rotate 90 * x }
  cylinder { <.016, 0, 0>, <.085, 0, 0>, .0035 }
  box { <.06, -.016, -.002>, <.082, 0, .002> }
  rotate <90, -25, 0> translate <1.36, Vent_Min.y + .011, Depth + .1> texture { M_Brass }
})
#declare Grill = union {
  #local W = Vent_Max.x - Vent_Min.x + .06;
  #local H = Vent_Max.y - Vent_Min.y + .06;
  difference {
    box { <0, 0, -.012>, <W, H, 0> }
    box { <.035, .035, -.1>, <W - .035, H - .035, .1> }
  }
  // louvres, tilted down so we see their tops
  #for (Y, .05, H - .05, .032)
    box { <.035, -.012, -.004>, <W - .035, .012, .004> rotate -38 * x translate <0, Y, -.008> }
  #end
  #for (X, 0, 1) #for (Y, 0, 1)
    union {
      cylinder { 0, -.006 * z, .009 }
      box { <-.007, -.0012, -.0065>, <.007, .0012, -.0058> pigment { srgb .05 } }
      rotate 20 * (X + Y) * z
      translate <.018 + X * (W - .036), .018 + Y * (H - .036), -.012>
      texture { M_Steel }
    }
  #end #end
  M_Enamel(<.72, .7, .6>)
  translate Vent_Min - <.03, .03, 0>
}
Part("grill", Grill)
Marker("vent", Vent_Min - <.03, .03, 0>, Vent_Max + <.03, .03, 0>)

// ---- the desk on the right, with the lamp, papers, books; the chair pushed back
#declare Desk_Centre = <Right - .34, 0, 2.7>;
Part("rightDesk", object { Desk(1.3, .64, .76) rotate 90 * y translate Desk_Centre })
Scenery(union {
  object { Papers(5, .12, 3) translate Desk_Centre + <-.06, .761, .32> }
  object { Books(3, 7) rotate 70 * y translate Desk_Centre + <.06, .761, -.42> }
  object { Bottle(.22, <.25, .3, .2>) translate Desk_Centre + <-.12, .761, -.18> }
  object { Chair() rotate -120 * y translate <.95, 0, 2.3> }
  object { Shelf(.9, .22) translate <0, 1.62, 0> rotate 90 * y translate <Right, 0, 2.6> }
  object { Books(2, 11) rotate 95 * y translate <Right - .12, 1.62, 2.4> }
  object { Carton(.42, .34, .3) rotate 12 * y translate <Right - .3, 0, 1.6> }
})

// ---- what the one before us left on the walls: a count by the bed, a ring round the vent, a warning
Scenery(object { Decal("tally.png", .5, .25) rotate 4 * z rotate -90 * y translate <Left + .001, 1.35, Depth - .55> })
Scenery(object { Decal("ventMark.png", .98, .74) translate <(Vent_Min.x + Vent_Max.x) / 2 - .49, (Vent_Min.y + Vent_Max.y) / 2 - .37, Depth> })
Scenery(object { Decal("notYet.png", .8, .25) rotate -3 * z translate <Main_Door_X + Main_Door_W + .1, 1.05 + .2, Depth> })
Scenery(object { Framed_Print("weir.png", .4, .3) rotate -3 * z translate <-1.32, 1.3, Depth> })

// ---- what was dropped on the floor
Scenery(union {
  object { Papers(4, .35, 21) translate <.7, .001, 2.4> }
  object { Papers(2, .2, 40) translate <-.9, .001, 2.2> }
})

// the book the one before us left face down on the floor
Part("book", object { Books(1, 2) rotate 30 * y translate <-.75, 0, 3.6> })

// ---- the far side of the bed: in the corner behind the pillow, a line written low on the tiles
Scenery(object { Decal("writing.png", .86, .36) rotate -90 * y translate <Left + .001, .6, 3.9> })
Marker("farSide", <Left, .42, 3.75>, <-.95, 1.3, Depth>)
Marker("writing", <Left, .6, 3.9>, <Left, .96, 4.76>)
Marker("window", Window_Min, Window_Max)

// ---- the little desk under the vent: a newspaper folded on it, a mug and a pencil
#declare Left_Desk_Centre = <1.03, 0, Depth - .27>;
Part("leftDesk", object { Desk(1.0, .5, .74) translate Left_Desk_Centre })
Part("newspaper", union {
  box { <-.15, 0, -.21>, <.15, .006, .21> M_Paper(<.78, .75, .66>) }
  box { <-.15, .006, -.21>, <.15, .0065, .21>
    texture { pigment { image_map { png "newspaper.png" interpolate 2 } rotate 90 * x scale <.3, 1, .42> translate <-.15, 0, -.21> } finish { diffuse .8 } } }
  rotate 82 * y translate Left_Desk_Centre + <-.08, .741, -.02>
})
Scenery(union {
  difference { cylinder { 0, .095 * y, .04 } cylinder { .008 * y, .1 * y, .035 } rotate 0 translate Left_Desk_Centre + <.32, .741, .08>
    texture { pigment { srgb <.78, .76, .7> } finish { specular .4 roughness .01 } } }
  cylinder { Left_Desk_Centre + <.31, .745, .07>, Left_Desk_Centre + <.31, .745, .07> + .001 * y, .034 pigment { srgb <.12, .07, .03> } }
  cylinder { <0, 0, 0>, <.17, 0, 0>, .0035 rotate -25 * y translate Left_Desk_Centre + <.16, .745, -.16> pigment { srgb <.75, .55, .1> } }
})

// ---- what the mattress hides until it is torn: the bathroom's key, lying in the stuffing
Part("bathroomKey", union {
  torus { .017, .0045 }
  cylinder { <.017, 0, 0>, <.09, 0, 0>, .004 }
  box { <.066, -.002, -.019>, <.088, .002, 0> }
  box { <.05, -.002, -.012>, <.058, .002, 0> }
  scale 1.3 rotate -24 * y translate <-1.48, .566, 4.0> texture { M_Brass }
})

// ---- the knife, left among the papers on the right desk
Part("knife", union {
  box { <-.11, 0, -.011>, <0, .017, .011> M_Wood(<.2, .12, .07>) }
  #for (X, -.09, -.01, .04) cylinder { <X, .017, 0>, <X, .0175, 0>, .003 texture { M_Brass } } #end
  prism { linear_sweep 0, .003, 5, <0, -.012>, <.15, -.012>, <.2, .004>, <0, .013>, <0, -.012> texture { M_Steel } translate .006 * y }
  rotate 38 * y translate Desk_Centre + <-.1, .762, .12>
})

// ---- other things in view that a press should answer
Marker("bed", <Left, 0, Bed_Z - .05>, <Bed_X + .47, .97, Depth>)
Marker("print", <-1.34, 1.28, Depth - .03>, <-.9, 1.62, Depth>)
Marker("lamp", Lamp_Place + <-.14, 0, -.14>, Lamp_Place + <.14, .44, .14>)
Marker("chair", <.7, 0, 2.05>, <1.2, .92, 2.55>)

Kit_Finish()
