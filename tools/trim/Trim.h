#pragma once
// Trims rasterised art to what is drawn. A picture keeps the box of its pixels
// with any opacity, grown by the transparent margin the sheet packer keeps around
// every cell (so that filtering at the edges reads what it read before), out to
// the 8-pixel grid of its frame and held inside the frame; it notes the frame it
// was cut from. A sheet's frames are each trimmed so and packed again, tighter,
// each on the atlas's grid; its layout keeps its lines in their order and gives
// each its frame. What would save less than a twentieth of its area is left as it
// was, so running again over trimmed art changes nothing.
//
// The grid is for the desktop, which shrinks pictures to the window's scale
// (0.625 at 450 x 800, any eighth): a part that starts and ends on its frame's
// grid shrinks to the very pixels its frame would have.
//
//   trim::TrimPicture("raw/Img_Character/06.png", "assets/Img_Character/06.png");
//   trim::TrimSheet("raw/Img_Main/UIMain.png", "raw/Img_Main/UIMain.sheet",
//                   "assets/Img_Main/UIMain.png", "assets/Img_Main/UIMain.sheet");

#include <optional>
#include <string>
#include <vector>

#include "tools/trim/PngFile.h"

namespace trim {

// The packer's transparent margin (PAD in tools/artgen/pack.py).
constexpr int kPad = 2;
// Kept boxes and sheet cells start (and kept boxes end, but at the frame's edge)
// on multiples of this.
constexpr int kGrid = 8;
// The largest side the packer aims at (phones cap textures at 2048 or 4096).
constexpr int kMaxAtlasSide = 2048;
// Trimming that saves less than this share of the area is not worth a change.
constexpr double kWorthSaving = 0.05;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// One line of a sheet's layout: the stored rectangle, its name and its frame.
struct Cell {
  Box stored;
  std::string name;
  int offsetX = 0, offsetY = 0, frameW = 0, frameH = 0;
};

struct Layout {
  std::vector<std::string> comments;  // written back first, as they were
  std::vector<Cell> cells;            // in the layout's order
};

// Reads `x y w h name [offsetX offsetY frameW frameH]` lines; nothing when a line
// is neither that nor a comment, or a frame does not hold its rectangle.
std::optional<Layout> ParseLayout(const std::string& text);
std::string FormatLayout(const Layout& layout);

// The box a picture's part keeps, in its frame's pixels: the drawn pixels grown
// by the margin and out to the grid, inside the frame. A part with nothing drawn
// keeps one pixel.
Box KeptBox(const Picture& picture, const Box& stored, int offsetX, int offsetY, int frameW, int frameH);

// Packs cells tallest first (ties in order), on the grid and the margin apart: a
// shelf packing in which a cell may also drop into the room a taller one left
// beside it (each goes where its top comes highest, then leftmost). The atlas's
// width is the one that wastes least. Places the cells; gives the atlas's size.
std::pair<int, int> Pack(const std::vector<Box>& sizes, std::vector<Box>& placed);

// Trim a single picture or a sheet from the rasterised files into the asset
// folder (the same files are fine). False, with a message, on a fault.
bool TrimPicture(const std::string& in, const std::string& out, std::string& error);
bool TrimSheet(const std::string& inPng, const std::string& inLayout, const std::string& outPng,
               const std::string& outLayout, std::string& error);

}  // namespace trim
