/*
 * Lists the painters, grouped by the source file that defines them. They share one signature, so
 * they can be called alike or kept in a table of functions. The canvas comes by value and nothing
 * is returned: a painter's result is what it leaves in the pixels behind that canvas.
 */
#pragma once

#include "content/materials/canvas.h"

/// One function for each surface. Only `Materials` calls them.
namespace Content::Painters {

// building.cpp
void Siding(Canvas canvas);
void Brick(Canvas canvas);
void Stucco(Canvas canvas);
void Stone(Canvas canvas);
void Shingles(Canvas canvas);
void Asphalt(Canvas canvas);
void Concrete(Canvas canvas);
void Paving(Canvas canvas);
void Tile(Canvas canvas);
void Linoleum(Canvas canvas);
void Plaster(Canvas canvas);

// timber.cpp
void Wood(Canvas canvas);
void Planks(Canvas canvas);
void Decking(Canvas canvas);
void Floorboards(Canvas canvas);
void Panelling(Canvas canvas);

// patterns.cpp
void StripedPaper(Canvas canvas);
void FloralPaper(Canvas canvas);
void DamaskPaper(Canvas canvas);
void DiamondPaper(Canvas canvas);
void Carpet(Canvas canvas);
// Filled in greys alone, as are Plaid and Wicker: the fill carries light and shade but no hue.
void Weave(Canvas canvas);
void Plaid(Canvas canvas);
void Quilt(Canvas canvas);
void Wicker(Canvas canvas);
void Rug(Canvas canvas);
void Braid(Canvas canvas);

// substances.cpp
void Paint(Canvas canvas);
void Enamel(Canvas canvas);
void Metal(Canvas canvas);
void Rust(Canvas canvas);
void Plastic(Canvas canvas);
void Cardboard(Canvas canvas);
void Skin(Canvas canvas);
void Glass(Canvas canvas);
void ChainLink(Canvas canvas);
void Cobweb(Canvas canvas);
void Lasagne(Canvas canvas);
void Flame(Canvas canvas);
void Puff(Canvas canvas);

// marks.cpp
void Stain(Canvas canvas);
void Marks(Canvas canvas);

// nature.cpp
void Grass(Canvas canvas);
void Dirt(Canvas canvas);
void Water(Canvas canvas);
void Scum(Canvas canvas);
void Bark(Canvas canvas);
void Hedge(Canvas canvas);
// Alpha is 0 between the leaves, so this has to be drawn with its transparency respected.
void Leaves(Canvas canvas);
void Needles(Canvas canvas);
void Twigs(Canvas canvas);
void Weeds(Canvas canvas);

// pictures.cpp
void Portraits(Canvas canvas);
// Four pictures share the sheet, as in Portraits and Papers, so a single one covers a quarter of
// the texture.
void Scenes(Canvas canvas);
void Papers(Canvas canvas);
void Mirror(Canvas canvas);
void Static(Canvas canvas);
void Broadcast(Canvas canvas);

// print.cpp
void Labels(Canvas canvas);
void Dials(Canvas canvas);
void Signs(Canvas canvas);
void Books(Canvas canvas);

} // namespace Content::Painters
