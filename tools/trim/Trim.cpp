#include "tools/trim/Trim.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

namespace trim {

namespace {

bool Inside(const Box& box, int w, int h) {
  return box.x >= 0 && box.y >= 0 && box.w > 0 && box.h > 0 && int64_t(box.x) + box.w <= w && int64_t(box.y) + box.h <= h;
}

int64_t Area(int w, int h) { return int64_t(w) * h; }

// The grid lines at or before and at or after a pixel.
int Down(int v) { return v / kGrid * kGrid; }
int Up(int v) { return (v + kGrid - 1) / kGrid * kGrid; }

bool WorthIt(int64_t kept, int64_t was) { return static_cast<double>(kept) < (1 - kWorthSaving) * static_cast<double>(was); }

// Copies the kept box (frame pixels) of a part stored at `stored` with its frame
// offset into `to` at (toX, toY); what lies outside the stored part is transparent.
void CopyKept(const Picture& from, const Box& stored, int offsetX, int offsetY, const Box& kept, Picture& to, int toX,
              int toY) {
  for (int y = 0; y < kept.h; ++y)
    for (int x = 0; x < kept.w; ++x) {
      const int sx = kept.x + x - offsetX, sy = kept.y + y - offsetY;  // in the stored part
      if (sx < 0 || sy < 0 || sx >= stored.w || sy >= stored.h) continue;
      std::copy_n(from.At(stored.x + sx, stored.y + sy), 4, to.At(toX + x, toY + y));
    }
}

std::optional<std::string> ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteText(const std::string& file, const std::string& text) {
  const std::string temporary = file + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  return std::rename(temporary.c_str(), file.c_str()) == 0;
}

}  // namespace

std::optional<Layout> ParseLayout(const std::string& text) {
  Layout layout;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      layout.comments.push_back(line);
      continue;
    }
    std::istringstream fields(line);
    Cell cell;
    if (!(fields >> cell.stored.x >> cell.stored.y >> cell.stored.w >> cell.stored.h)) return std::nullopt;
    // The engine names a sprite without a name by its index: so does the layout.
    if (!(fields >> cell.name)) cell.name = std::to_string(layout.cells.size());
    cell.frameW = cell.stored.w;
    cell.frameH = cell.stored.h;
    // The frame's four columns are all there or none is.
    if (int offsetX = 0; fields >> offsetX) {
      cell.offsetX = offsetX;
      if (!(fields >> cell.offsetY >> cell.frameW >> cell.frameH)) return std::nullopt;
    } else if (!fields.eof()) {
      return std::nullopt;
    }
    if (!Inside({cell.offsetX, cell.offsetY, cell.stored.w, cell.stored.h}, cell.frameW, cell.frameH)) return std::nullopt;
    layout.cells.push_back(cell);
  }
  return layout;
}

std::string FormatLayout(const Layout& layout) {
  std::string text;
  for (const std::string& comment : layout.comments) text += comment + "\n";
  for (const Cell& c : layout.cells) {
    std::ostringstream line;
    line << c.stored.x << ' ' << c.stored.y << ' ' << c.stored.w << ' ' << c.stored.h << ' ' << c.name << ' '
         << c.offsetX << ' ' << c.offsetY << ' ' << c.frameW << ' ' << c.frameH << '\n';
    text += line.str();
  }
  return text;
}

Box KeptBox(const Picture& picture, const Box& stored, int offsetX, int offsetY, int frameW, int frameH) {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // drawn pixels, in the stored part
  for (int y = 0; y < stored.h; ++y)
    for (int x = 0; x < stored.w; ++x)
      if (picture.At(stored.x + x, stored.y + y)[3] > 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return {Down(offsetX), Down(offsetY), 1, 1};
  const int x0 = Down(std::max(0, offsetX + left - kPad)), y0 = Down(std::max(0, offsetY + top - kPad));
  const int x1 = std::min(frameW, Up(offsetX + right + 1 + kPad)), y1 = std::min(frameH, Up(offsetY + bottom + 1 + kPad));
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The top edge of what is packed so far, left to right: runs of equal height.
struct Run {
  int x, y, w;
};

// Packs the cells in `order` into an atlas `width` wide, each where its top comes
// highest, then leftmost. A cell starts on the grid and takes its part's size
// and the margin, rounded up to the grid, so the next one starts on the grid too.
std::pair<int, int> PackInto(const std::vector<Box>& sizes, const std::vector<size_t>& order, int width,
                             std::vector<Box>& placed) {
  std::vector<Run> skyline{{0, 0, width}};
  int usedW = 0, usedH = 0;
  for (size_t i : order) {
    const int cw = Up(sizes[i].w + kPad), ch = Up(sizes[i].h + kPad);
    int bestX = -1, bestTop = 0;
    for (size_t k = 0; k < skyline.size() && skyline[k].x + sizes[i].w <= width; ++k) {
      int top = 0;
      for (size_t j = k; j < skyline.size() && skyline[j].x < skyline[k].x + cw; ++j) top = std::max(top, skyline[j].y);
      if (bestX < 0 || top < bestTop) bestX = skyline[k].x, bestTop = top;
    }
    if (bestX < 0) return {INT_MAX / 2, INT_MAX / 2};  // wider than the atlas
    placed[i] = {bestX, bestTop, sizes[i].w, sizes[i].h};
    std::vector<Run> next;
    for (const Run& r : skyline) {
      if (r.x < bestX) next.push_back({r.x, r.y, std::min(r.w, bestX - r.x)});
      if (r.x + r.w > bestX + cw) {
        const int from = std::max(r.x, bestX + cw);
        next.push_back({from, r.y, r.x + r.w - from});
      }
    }
    next.push_back({bestX, bestTop + ch, cw});
    std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
    skyline = std::move(next);
    usedW = std::max(usedW, bestX + sizes[i].w);
    usedH = std::max(usedH, bestTop + sizes[i].h);
  }
  return {usedW, usedH};
}

}  // namespace

std::pair<int, int> Pack(const std::vector<Box>& sizes, std::vector<Box>& placed) {
  placed.assign(sizes.size(), Box{});
  if (sizes.empty()) return {0, 0};
  int widest = 0;
  for (const Box& b : sizes) widest = std::max(widest, b.w);
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });
  // Every width up to the widest atlas is tried: the least area wins among the
  // atlases within the limit on both sides (any, when none is), then the squarer.
  const auto better = [](std::pair<int, int> a, std::pair<int, int> b) {
    const bool aFits = std::max(a.first, a.second) <= kMaxAtlasSide, bFits = std::max(b.first, b.second) <= kMaxAtlasSide;
    if (aFits != bFits) return aFits;
    if (Area(a.first, a.second) != Area(b.first, b.second)) return Area(a.first, a.second) < Area(b.first, b.second);
    return std::max(a.first, a.second) < std::max(b.first, b.second);
  };
  std::pair<int, int> best{INT_MAX / 2, INT_MAX / 2};
  int bestWidth = widest;
  std::vector<Box> trial(sizes.size());
  for (int width = widest; width <= std::max(widest, kMaxAtlasSide); ++width) {
    const std::pair<int, int> size = PackInto(sizes, order, width, trial);
    if (better(size, best)) best = size, bestWidth = width;
  }
  return PackInto(sizes, order, bestWidth, placed);
}

bool TrimPicture(const std::string& in, const std::string& out, std::string& error) {
  const std::optional<Picture> picture = ReadPng(in);
  if (!picture) {
    error = in + ": not a readable PNG";
    return false;
  }
  const Picture& p = *picture;
  const Box kept = KeptBox(p, {0, 0, p.w, p.h}, p.offsetX, p.offsetY, p.frameW, p.frameH);
  if (!WorthIt(Area(kept.w, kept.h), Area(p.w, p.h))) {
    if (CopyFile(in, out)) return true;
    error = out + ": cannot be written";
    return false;
  }
  Picture trimmed(kept.w, kept.h);
  trimmed.offsetX = kept.x, trimmed.offsetY = kept.y, trimmed.frameW = p.frameW, trimmed.frameH = p.frameH;
  CopyKept(p, {0, 0, p.w, p.h}, p.offsetX, p.offsetY, kept, trimmed, 0, 0);
  if (WritePng(out, trimmed)) return true;
  error = out + ": cannot be written";
  return false;
}

bool TrimSheet(const std::string& inPng, const std::string& inLayout, const std::string& outPng,
               const std::string& outLayout, std::string& error) {
  const std::optional<Picture> atlas = ReadPng(inPng);
  const std::optional<std::string> text = ReadText(inLayout);
  std::optional<Layout> layout = text ? ParseLayout(*text) : std::nullopt;
  if (!atlas || !layout) {
    error = (atlas ? inLayout : inPng) + ": not a readable " + (atlas ? "layout" : "PNG");
    return false;
  }
  std::vector<Box> kept;
  for (const Cell& c : layout->cells) {
    if (!Inside(c.stored, atlas->w, atlas->h)) {
      error = inLayout + ": " + c.name + " lies outside the picture";
      return false;
    }
    kept.push_back(KeptBox(*atlas, c.stored, c.offsetX, c.offsetY, c.frameW, c.frameH));
  }
  std::vector<Box> placed;
  const auto [w, h] = Pack(kept, placed);
  if (!WorthIt(Area(w, h), Area(atlas->w, atlas->h))) {
    if (CopyFile(inPng, outPng) && CopyFile(inLayout, outLayout)) return true;
    error = outPng + ": cannot be written";
    return false;
  }
  Picture packed(w, h);
  for (size_t i = 0; i < kept.size(); ++i) {
    Cell& c = layout->cells[i];
    CopyKept(*atlas, c.stored, c.offsetX, c.offsetY, kept[i], packed, placed[i].x, placed[i].y);
    c.stored = placed[i];
    c.offsetX = kept[i].x;
    c.offsetY = kept[i].y;
  }
  if (WritePng(outPng, packed) && WriteText(outLayout, FormatLayout(*layout))) return true;
  error = outPng + ": cannot be written";
  return false;
}

}  // namespace trim
