// The maker's advertising frame, the same in the start-up window and the about window.
#pragma once

#include <QRect>
#include <array>

class QGroupBox;
class QLabel;
class QWidget;

namespace tessarin {

class WebLauncher;

struct AdvertisingFrame {
    QGroupBox* frame;
    QLabel* softwareLabel;  // Label6: the children's software offered for free download
    QLabel* productsLabel;  // Label5: the maker's other products
    QLabel* shopLabel;      // Label7: the goods of the maker's web shop

    // The three labels in the order Label5, Label6, Label7.
    std::array<QLabel*, 3> labels() const { return {productsLabel, softwareLabel, shopLabel}; }
};

// Builds the frame named frameName at place (pixels) in window. A click on Label5 or Label6
// opens the software page, a click on Label7 the product page.
AdvertisingFrame BuildAdvertisingFrame(QWidget* window, const char* frameName, QRect place,
                                       WebLauncher& launcher);

}  // namespace tessarin
