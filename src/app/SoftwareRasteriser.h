#pragma once

// Mesa's software rasteriser (llvmpipe), which draws OpenGL where no GPU
// does.
namespace SoftwareRasteriser {

// It starts one thread per CPU and wakes them all for every frame; on a
// machine without a GPU that crowd takes the CPUs from the audio graph's
// clients in the middle of their cycles, and every program in the graph
// hears the drop-outs. Two threads draw TAVRO's window as fast. The
// variable is read when Mesa opens the display, so this must come before
// Qt does; a value the user set is kept, and GPU drivers ignore it.
void limitThreads();

} // namespace SoftwareRasteriser
