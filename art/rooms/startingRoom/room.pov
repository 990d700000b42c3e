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
// The camera's box: a walnut box whose lid is two halves that slide apart sideways, each drawn by a brass
// finger pull at its end. The picture on the lid is painted on twelve varnished tiles, set in a sunk
// tray with a hair of dark gap between them; years of pushing them about have crazed the varnish and
// rubbed their edges. Inside, fitted into a baize bed, the camera and a small album.
#declare Box_Place = Cabinet_Place + <.01, .62, -.01>;
#declare Box_Lid_Y = .125;   // the top of the tiles, over the box's foot
// straight down onto the lid, so that its picture is a flat 320 by 243 units in the middle of the frame
Camera("cameraPuzzle", Box_Place + <0, Box_Lid_Y + .4157, 0>, Box_Place + <0, Box_Lid_Y, .002>, 60)
#declare Box_Close = (strcmp(Camera_Name, "cameraPuzzle") = 0);

// A block from A to B with every edge rounded by R.
#macro Round_Block(A, B, R)
  union {
    box { A + <R, 0, R>, B - <R, 0, R> }
    box { A + <0, R, R>, B - <0, R, R> }
    box { A + <R, R, 0>, B - <R, R, 0> }
    #for (I, 0, 1) #for (J, 0, 1)
      #local Y = (I ? B.y - R : A.y + R);
      #local Z = (J ? B.z - R : A.z + R);
      cylinder { <A.x + R, Y, Z>, <B.x - R, Y, Z>, R }
      #local X = (I ? B.x - R : A.x + R);
      cylinder { <X, A.y + R, Z>, <X, B.y - R, Z>, R }
      #local Y2 = (J ? B.y - R : A.y + R);
      cylinder { <X, Y2, A.z + R>, <X, Y2, B.z - R>, R }
      #for (K, 0, 1) sphere { <X, Y, (K ? B.z - R : A.z + R)>, R } #end
    #end #end
  }
#end

#declare Box_Walnut = <.34, .19, .1>;
#declare Picture_W = .32;  #declare Picture_D = .243;   // the painted field, 1 unit of the frame a millimetre
#declare Tile_W = Picture_W / 4;  #declare Tile_D = Picture_D / 3;
// The picture on a tile: the lid's picture laid flat over the whole field, so that each tile carries its
// own piece of it; thin varnish over it, the wood's grain raised through the paint, the varnish crazed.
#declare Tile_Face = texture {
  pigment { image_map { png "boxPicture.png" interpolate 2 } rotate 90 * x scale <Picture_W, 1, Picture_D>
            translate <-Picture_W / 2, 0, -Picture_D / 2> }
  normal { average normal_map {
    [2 wood .05 turbulence .1 scale <.006, .006, 1> rotate 90 * y]
    [1 bumps .04 scale <.004, .004, .012>]
  } }
  finish { diffuse .8 specular .12 roughness .012 }
}
texture { pigment { crackle scale .011 turbulence .2 colour_map {
  [0 srgbt <.14, .1, .05, .72>] [.018 srgbt <.14, .1, .05, .9>] [.03 srgbt 1] [1 srgbt 1] } } }
#macro Box_Tile(Column, Row)   // Column 0 to 3 from the left, Row 0 to 2 from the top
  #local X0 = -Picture_W / 2 + Column * Tile_W;
  #local Z1 = Picture_D / 2 - Row * Tile_D;
  object { Round_Block(<X0 + .0007, Box_Lid_Y - .007, Z1 - Tile_D + .0007>, <X0 + Tile_W - .0007, Box_Lid_Y, Z1 - .0007>, .0014)
    texture { Tile_Face } }
#end

// A lid half (Side -1 is the left one, 1 the right): a board sunk into the box's rim, the tray of its
// six tiles, a line of pale inlay round them and, at its outer end, the sunk brass pull.
#declare Pull_X = .1745;
#macro Box_Lid(Side)
  #local Outer = Side * .1865;
  union {
    difference {
      box { <0, .104, -.1285>, <Outer, Box_Lid_Y - .0035, .1285> }
      box { <0, Box_Lid_Y - .0075, -Picture_D / 2 - .0015>, <Side * (Picture_W / 2 + .0015), .2, Picture_D / 2 + .0015> }
      cylinder { <Side * Pull_X, .116, 0>, <Side * Pull_X, .2, 0>, .0085 scale <1, 1, 2.1> }
      translate <0, -.5, -.7> M_Wood(Box_Walnut * 1.05) translate <0, .5, .7>
    }
    // the tray's floor, seen only down the gaps
    box { <0, Box_Lid_Y - .0078, -Picture_D / 2 - .0015>, <Side * (Picture_W / 2 + .0015), Box_Lid_Y - .0074, Picture_D / 2 + .0015>
      texture { pigment { srgb <.05, .035, .02> } finish { diffuse .6 } } }
    #for (C, (Side < 0 ? 0 : 2), (Side < 0 ? 1 : 3)) #for (R, 0, 2) Box_Tile(C, R) #end #end
    // the inlay: boxwood stringing set into the board round the tray, on the three sides that are its own
    union {
      box { <0, Box_Lid_Y - .0036, Picture_D / 2 + .0042>, <Side * (Picture_W / 2 + .0054), Box_Lid_Y - .0033, Picture_D / 2 + .0054> }
      box { <0, Box_Lid_Y - .0036, -Picture_D / 2 - .0054>, <Side * (Picture_W / 2 + .0054), Box_Lid_Y - .0033, -Picture_D / 2 - .0042> }
      box { <Side * (Picture_W / 2 + .0042), Box_Lid_Y - .0036, -Picture_D / 2 - .0054>, <Side * (Picture_W / 2 + .0054), Box_Lid_Y - .0033, Picture_D / 2 + .0054> }
      texture { pigment { srgb <.72, .6, .4> } finish { diffuse .75 specular .2 roughness .03 } }
    }
    // the pull: a brass cup sunk into the board, an oval a finger fits in
    union {
      difference {
        cylinder { <0, .115, 0>, <0, Box_Lid_Y - .0033, 0>, .0092 }
        cylinder { <0, .1165, 0>, <0, .2, 0>, .0078 }
        scale <1, 1, 2.1>
        texture { M_Brass }
      }
      translate Side * Pull_X * x
    }
    // the meeting edge, faced with a strip of brass that the two halves close on
    box { <0, .104, -.1285>, <Side * .0012, Box_Lid_Y - .0082, .1285> texture { M_Brass } }
  }
#end

// The box itself: walnut, its rim rounded over, the lid running in it; brass caps on its corners.
#declare Rim_X = .214;  #declare Rim_Z = .153;  #declare Rim_Y = Box_Lid_Y - .002;
Scenery(union {
  difference {
    Round_Block(<-Rim_X, 0, -Rim_Z>, <Rim_X, Rim_Y, Rim_Z>, .006)
    box { <-.1875, .02, -.1295>, <.1875, .3, .1295> }
    // the grain's heart kept well away, so that every face shows long grain and none a ring
    translate <0, -.5, -.7> M_Wood(Box_Walnut) translate <0, .5, .7>
  }
  // a cut line along the middle of the rim, the mark of its moulding
  difference {
    box { <-Rim_X + .011, Rim_Y - .0004, -Rim_Z + .011>, <Rim_X - .011, Rim_Y + .0001, Rim_Z - .011> }
    box { <-Rim_X + .0125, Rim_Y - .01, -Rim_Z + .0125>, <Rim_X - .0125, Rim_Y + .01, Rim_Z - .0125> }
    texture { pigment { srgb <.08, .05, .025> } finish { diffuse .7 } }
  }
  // baize lining the walls, and the fitted bed on the floor: hollows the camera and the album lie in
  difference {
    box { <-.1875, .02, -.1295>, <.1875, Rim_Y - .012, .1295> }
    box { <-.1855, .028, -.1275>, <.1855, .3, .1275> }
    M_Fabric(<.1, .24, .16>)
  }
  difference {
    box { <-.1872, .028, -.1292>, <.1872, .052, .1292> }
    Round_Block(<-.12, .03, -.05>, <.032, .1, .057>, .008)
    Round_Block(<.05, .03, -.056>, <.181, .1, .056>, .004)
    // a finger's scoop beside each, to lift them out by
    cylinder { <-.044, .05, -.046>, <-.044, .1, -.046>, .016 }
    cylinder { <.116, .05, -.056>, <.116, .1, -.056>, .014 }
    M_Fabric(<.1, .25, .17>)
  }
  // brass caps over the corners, each held by two screws
  #for (X, -1, 1, 2) #for (Z, -1, 1, 2)
    union {
      // each cap is drawn for the near left corner, its arms running inwards, and mirrored to its own
      box { <0, Rim_Y - .001, 0>, <.024, Rim_Y + .0008, .008> }
      box { <0, Rim_Y - .001, 0>, <.008, Rim_Y + .0008, .024> }
      box { <-.0008, .01, 0>, <0, Rim_Y + .0008, .024> }
      box { <0, .01, -.0008>, <.024, Rim_Y + .0008, 0> }
      #for (S, 0, 1)
        union {
          cylinder { <0, Rim_Y + .0006, 0>, <0, Rim_Y + .0014, 0>, .0018 }
          box { <-.0016, Rim_Y + .0012, -.00025>, <.0016, Rim_Y + .0016, .00025> pigment { srgb .08 } rotate (35 + 70 * S) * y }
          translate (S ? <.0165, 0, .004> : <.004, 0, .0165>)
        }
      #end
      scale <-X, 1, -Z> translate <X * Rim_X, 0, Z * Rim_Z>
      texture { M_Brass }
    }
  #end #end
  translate Box_Place
})
Part("lidLeft", object { Box_Lid(-1) translate Box_Place })
Part("lidRight", object { Box_Lid(1) translate Box_Place })

// The camera lies on its back, lens up, its top plate towards the box's far side; the album beside it.
#declare Camera_Body = union {
  // leatherette over the body, chrome plates at its top and foot
  intersection {
    Round_Block(<-.072, .032, -.038>, <.072, .066, .038>, .006)
    box { <-1, -1, -.032>, <1, 1, .029> }
    texture { pigment { granite scale .004 colour_map { [0 srgb .025] [1 srgb .055] } } normal { granite .3 scale .0025 }
              finish { diffuse .7 specular .15 roughness .05 } }
  }
  intersection {
    Round_Block(<-.0725, .0315, -.0385>, <.0725, .0665, .0445>, .006)
    union { box { <-1, -1, .029>, <1, 1, 1> } box { <-1, -1, -1>, <1, 1, -.032> } }
    texture { M_Steel } texture { pigment { srgbt <.9, .9, .88, .55> } finish { diffuse .3 metallic .8 specular .9 roughness .004 reflection { .1 .25 metallic } } }
  }
  // the lens: chrome mount, black knurled focusing ring with its pale scale, the glass and its coating
  cylinder { <0, .066, 0>, <0, .074, 0>, .027 texture { M_Steel } }
  difference {
    cylinder { <0, .074, 0>, <0, .087, 0>, .0245 }
    cylinder { <0, .08, 0>, <0, .1, 0>, .0185 }
    texture { pigment { srgb .04 } normal { radial .7 frequency 90 } finish { specular .25 roughness .02 } }
  }
  // a white index mark on the ring, and the ring of the aperture scale
  box { <-.0008, .0865, .019>, <.0008, .0872, .0245> pigment { srgb .85 } }
  torus { .0208, .0011 translate .0872 * y texture { M_Steel } }
  cylinder { <0, .082, 0>, <0, .0845, 0>, .0185 texture { pigment { srgb .02 } finish { diffuse .3 } } }
  sphere { <0, .0835, 0>, .016 scale <1, .25, 1>
    texture { pigment { srgbt <.08, .05, .14, .2> } finish { diffuse .05 specular .95 roughness .001 reflection { .12 .4 } irid { .3 thickness .4 turbulence .3 } } } }
  // the rangefinder's two windows and the frame-line window between, on the top plate's front
  box { <-.06, .0664, .031>, <-.041, .0668, .04> texture { M_Glass } pigment { srgb <.1, .13, .12> } }
  box { <.036, .0664, .032>, <.052, .0668, .039> texture { M_Glass } pigment { srgb <.12, .14, .13> } }
  box { <-.012, .0664, .033>, <.008, .0668, .038> pigment { srgb <.75, .74, .68> } finish { diffuse .9 } }
  // the knobs along the top plate: rewind, shutter speeds with the release, the wind lever
  cylinder { <-.052, .049, .044>, <-.052, .049, .053>, .0085 texture { M_Steel } normal { radial .5 frequency 40 rotate 90 * x } }
  cylinder { <.03, .049, .044>, <.03, .049, .05>, .0095 texture { M_Steel } }
  cylinder { <.052, .049, .044>, <.052, .049, .051>, .004 texture { M_Black_Rubber } }
  box { <.044, .058, .044>, <.07, .061, .048> texture { M_Steel } }
  // strap lugs at both ends
  #for (S, -1, 1, 2) torus { .004, .0012 rotate 90 * z translate <S * .075, .049, .02> texture { M_Steel } } #end
}
#declare Camera_Strap = sphere_sweep {
  b_spline 9,
  <-.079, .047, .03>, .003, <-.08, .047, .02>, .003, <-.09, .052, -.005>, .003, <-.085, .055, -.045>, .003,
  <-.05, .055, -.058>, .003, <.01, .055, -.06>, .003, <.07, .054, -.05>, .003, <.08, .047, .02>, .003, <.079, .047, .03>, .003
  scale <1, 1, 1>
  texture { pigment { srgb <.3, .17, .08> } normal { bumps .2 scale .002 } finish { diffuse .7 specular .2 roughness .03 } }
}
// The album: dark red cloth boards, a gilt rule round the cover and brass corners, its pages in between.
#declare Album = union {
  Round_Block(<-.063, 0, -.052>, <.063, .003, .052>, .0012)
  Round_Block(<-.063, .019, -.052>, <.063, .022, .052>, .0012)
  box { <-.061, .003, -.05>, <.062, .019, .05> M_Paper(<.8, .76, .64>) }
  box { <-.064, .001, -.052>, <-.055, .021, .052> }
  M_Fabric(<.36, .1, .08>)
}
#declare Album_Trim = union {
  difference {
    box { <-.052, .0219, -.044>, <.056, .0224, .044> }
    box { <-.05, .02, -.042>, <.054, .03, .042> }
  }
  #for (X, 0, 1) #for (Z, -1, 1, 2)
    prism { linear_sweep 0, .0004, 4, <0, 0>, <.014, 0>, <0, .014>, <0, 0> scale <(X ? -1 : 1), 1, -Z>
      translate <(X ? .0635 : -.0635), .0222, Z * .0525> }
  #end #end
  texture { M_Brass }
}
Part("cameraAndPhotoAlbum", union {
  object { Camera_Body translate <-.044, -.002, 0> }
  object { Camera_Strap translate <-.044, 0, 0> }
  union { object { Album } object { Album_Trim } rotate 2 * y translate <.1155, .03, 0> }
  translate Box_Place
})

// In the close-ups straight down onto the box, the desk lamp's warm spill reaches the lid from the right.
#if (Box_Close)
  light_source { Box_Place + <.75, 1.3, -.45> srgb <1, .86, .66> * .85
    area_light <.5, 0, 0>, <0, .5, 0>, Kit_Area_Samples, Kit_Area_Samples adaptive 1 jitter orient circular }
#end
// a bottle beside the box; it is left out of the views straight down onto the box, where it would stand
// over the lid's picture
Part("bottle", object { Bottle(.24, <.2, .35, .18>) translate Cabinet_Place + <-.16, .63, .08> })
Scenery(object { Bottle(.2, <.45, .3, .12>) rotate 90 * z translate <-1.35, .05, Depth - .5> })
Marker("cameraBox", Box_Place + <-Rim_X, 0, -Rim_Z>, Box_Place + <Rim_X, Box_Lid_Y, Rim_Z>)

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
