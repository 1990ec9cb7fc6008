// The tolerant picture comparison of the desktop's reference screens (tests/backends/sdl/ImageCompare.h),
// for the page's screenshots: both pictures are cut into the same grid of blocks; a block has changed when
// its mean colour moved by more than a threshold in any channel, and the frame fails when too large a share
// of blocks changed, or when the map of where its edges are (the mean luminance step between neighbouring
// pixels, per block, spread over the blocks round it) differs too much.
// A picture is {width, height, data} with 4 bytes a pixel (RGBA, rows from the top); alpha is not looked at.

export const DEFAULT_OPTIONS = {
  blocksAcross: 27,
  blocksDown: 48,
  blockColourThreshold: 24.0,
  maxChangedShare: 0.05,
  maxEdgeDifference: 0.25,
  edgeReach: 1,
};

function blockStart(index, count, length) {
  return Math.floor((index * length) / count);
}

function measureBlocks(image, across, down) {
  const {width, height, data} = image;
  const luminance = new Float64Array(width * height);
  for (let i = 0; i < width * height; ++i) {
    luminance[i] = 0.299 * data[i * 4] + 0.587 * data[i * 4 + 1] + 0.114 * data[i * 4 + 2];
  }
  const colour = [];
  const edges = new Float64Array(across * down);
  for (let by = 0; by < down; ++by) {
    const y0 = blockStart(by, down, height);
    const y1 = blockStart(by + 1, down, height);
    for (let bx = 0; bx < across; ++bx) {
      const x0 = blockStart(bx, across, width);
      const x1 = blockStart(bx + 1, across, width);
      const sum = [0, 0, 0];
      let edge = 0;
      for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
          const l = y * width + x;
          for (let c = 0; c < 3; ++c) sum[c] += data[l * 4 + c];
          if (x + 1 < width) edge += Math.abs(luminance[l + 1] - luminance[l]);
          if (y + 1 < height) edge += Math.abs(luminance[l + width] - luminance[l]);
        }
      }
      const count = (x1 - x0) * (y1 - y0);
      const b = by * across + bx;
      colour[b] = count > 0 ? sum.map((s) => s / count) : [0, 0, 0];
      edges[b] = count > 0 ? edge / count : 0;
    }
  }
  return {colour, edges};
}

function spread(edges, across, down, reach) {
  if (reach <= 0) return edges;
  const out = new Float64Array(edges.length);
  for (let by = 0; by < down; ++by) {
    for (let bx = 0; bx < across; ++bx) {
      let sum = 0;
      let count = 0;
      for (let y = Math.max(by - reach, 0); y <= Math.min(by + reach, down - 1); ++y) {
        for (let x = Math.max(bx - reach, 0); x <= Math.min(bx + reach, across - 1); ++x) {
          sum += edges[y * across + x];
          ++count;
        }
      }
      out[by * across + bx] = sum / count;
    }
  }
  return out;
}

/// {matches, changedShare, edgeDifference, summary} of `actual` against `expected`.
export function compareImages(expected, actual, overrides = {}) {
  const options = {...DEFAULT_OPTIONS, ...overrides};
  const across = Math.max(options.blocksAcross, 1);
  const down = Math.max(options.blocksDown, 1);
  const sameSize = expected.width === actual.width && expected.height === actual.height && actual.width > 0 &&
                   actual.height > 0 && expected.data.length === actual.width * actual.height * 4 &&
                   actual.data.length === expected.data.length;
  if (!sameSize) {
    return {matches: false, changedShare: 1, edgeDifference: 1, summary: "the pictures differ in size"};
  }
  const a = measureBlocks(expected, across, down);
  const b = measureBlocks(actual, across, down);
  const edgesA = spread(a.edges, across, down, options.edgeReach);
  const edgesB = spread(b.edges, across, down, options.edgeReach);
  let changed = 0;
  let edgeChange = 0;
  let edgeTotal = 0;
  for (let i = 0; i < a.colour.length; ++i) {
    if ([0, 1, 2].some((c) => Math.abs(a.colour[i][c] - b.colour[i][c]) > options.blockColourThreshold)) ++changed;
    edgeChange += Math.abs(edgesA[i] - edgesB[i]);
    edgeTotal += edgesA[i] + edgesB[i];
  }
  const changedShare = changed / a.colour.length;
  const edgeDifference = edgeTotal > 0 ? edgeChange / edgeTotal : 0;
  const matches = changedShare <= options.maxChangedShare && edgeDifference <= options.maxEdgeDifference;
  const summary = `${changed} of ${a.colour.length} blocks changed (${(changedShare * 100).toFixed(1)}%, at most ` +
                  `${(options.maxChangedShare * 100).toFixed(1)}%), edges differ ${(edgeDifference * 100).toFixed(1)}% ` +
                  `(at most ${(options.maxEdgeDifference * 100).toFixed(1)}%)`;
  return {matches, changedShare, edgeDifference, summary};
}
