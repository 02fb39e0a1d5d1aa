// The frames of the companion windows: an etched line around a group of texts, as desktop
// frames were drawn, painted by code. A caption sits on the top line, which breaks off around
// it.
#pragma once

class QGroupBox;

namespace tessarin {

// Gives frame the etched line. Fusion would draw it from a picture, and loading that picture
// brings in every image-format plugin and starts image worker threads, all for two
// rectangles on the start-up window.
void UseEtchedFrame(QGroupBox* frame);

}  // namespace tessarin
