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

Camera("main", <.05, 1.55, .2>, <.05, 1.12, Depth>, 72)
Camera("vent", <1.12, 1.98, 4.0>, <1.25, 1.67, Depth>, 58)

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

// ---- behind the main door's glass: a corridor left in the dark, with an exit sign's green.
Scenery(union {
  box { <-1.5, -.1, Depth + .16>, <1.5, 2.6, Depth + 2.5> texture { M_Soot } hollow }
  box { <-.6, 2.15, Depth + 1.4>, <-.2, 2.3, Depth + 1.42> pigment { srgb <.2, .9, .4> } finish { emission .8 } }
})

// ---- the window: wired glass behind bars, the night beyond
Scenery(union {
  box { Window_Min + <-.1, 0, 0>, Window_Max + <-.08, 0, 0> texture { M_Glass } }
  #for (Z, Window_Min.z + .1, Window_Max.z - .05, .12)
    cylinder { <Left - .02, Window_Min.y, Z>, <Left - .02, Window_Max.y, Z>, .011 }
  #end
  cylinder { <Left - .02, Window_Min.y + .3, Window_Min.z>, <Left - .02, Window_Min.y + .3, Window_Max.z>, .011 }
  M_Enamel(<.25, .26, .24>)
})

// ---- the doors
#declare Door_Paint = M_Enamel(C_Bottle_Green * 1.15)
Part("mainDoor", object { Door(Main_Door_W, Main_Door_H, 0, true) translate <Main_Door_X, 0, Depth> })
Part("bathroomDoor", object {
  #declare Door_Paint = M_Enamel(<.46, .48, .42>)
  Door(Bath_Door_W, Bath_Door_H, 0, false) On_Right_Wall(Bath_Door_Z + Bath_Door_W) })

// ---- the bed and its mattress, head against the back wall
#declare Bed_Z = Depth - 2.02;
#declare Bed_X = Left + .52;
Scenery(object { Bed_Frame(1.95, .9, .42) translate <Bed_X, 0, Bed_Z> })
Part("mattress", object { Mattress(1.9, .86, .14) rotate 1.5 * y translate <Bed_X + .01, .42, Bed_Z + .03> })
Scenery(union {
  // a grey blanket dropped on the foot of the bed, and a flattened pillow at the head
  superellipsoid { <.25, .2> scale <.47, .045, .24> rotate <2, 6, -4> translate <Bed_X + .02, .6, Bed_Z + .3>
    M_Fabric(<.4, .22, .15>) normal { wrinkles 1.2 scale <.1, .05, .3> } }
  superellipsoid { <.6, .7> scale <.3, .055, .17> rotate 8 * y translate <Bed_X + .02, .6, Depth - .3> M_Fabric(<.74, .72, .64>) }
})

// ---- the bedside cabinet between the bed and the door, and the camera's puzzle box on it
#declare Cabinet_Place = <-.88, 0, Depth - .26>;
Scenery(object { Cabinet(.46, .4, .62) translate Cabinet_Place })
Part("cameraBox", union {
  box { <-.11, 0, -.08>, <.11, .13, .08> M_Wood(<.33, .2, .11>) }
  box { <-.112, .128, -.082>, <.112, .142, .082> M_Wood(<.28, .17, .09>) }
  // four brass dials on its front and the round window of a lens on its lid
  #for (I, 0, 3) cylinder { <-.075 + I * .05, .065, -.08>, <-.075 + I * .05, .065, -.092>, .016 texture { M_Brass } } #end
  torus { .035, .006 rotate 0 translate .142 * y texture { M_Brass } }
  cylinder { .136 * y, .144 * y, .033 texture { M_Glass } }
  rotate -18 * y translate Cabinet_Place + <.02, .63, 0>
})
Scenery(union {
  object { Bottle(.24, <.2, .35, .18>) translate Cabinet_Place + <-.16, .63, .08> }
  object { Bottle(.2, <.45, .3, .12>) rotate 90 * z translate <-1.35, .05, Depth - .5> }
})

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
  object { Books(1, 2) rotate 30 * y translate <-.75, 0, 3.6> }
})

Kit_Finish()
