// The pictures a window keeps for painting again, owned by whatever shows them (the game window
// keeps those of its views). Each is kept under its recipe's name, the colour it is laid on and
// the device pixels it fills, so that two views of one recipe at two sizes (the joining line's
// two horizontal pieces, a face on the board and in a banner) keep a picture each. A picture is
// kept while someone shows it: each holder (a view) shows one picture at a time, and a picture
// that no holder shows any more is dropped at once. So a resize never piles up sizes: every
// view moves to its new size and lets go of the old one, and what is kept is at most one
// picture per view, shared by the views that show the same one. Holders are told apart by
// address and never read through.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

#include "assets/picture_drawing.h"

namespace tessarin {

// Who shows a kept picture: a view, or anything else that shows one picture at a time.
using PictureHolder = const void*;

// A picture to draw ahead for its holder: what KeptPictures::shown takes, but the ratio, which
// is the screen's.
struct PictureAhead {
    PictureHolder holder;
    const PictureRecipe* recipe;
    QSizeF size;
    QColor laidOn = Qt::transparent;
};

class KeptPictures {
  public:
    KeptPictures() = default;
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The picture of `recipe` filling `size` logical pixels at `devicePixelRatio`, which
    // `holder` shows from now on in place of the one it showed before: the kept one when there
    // is one at those device pixels, before anything is gathered; otherwise drawn (Drawn) and
    // kept. An opaque `laidOn` lays it on that colour; it is kept apart from the see-through
    // picture of the same recipe.
    QImage shown(PictureHolder holder, const PictureRecipe& recipe, QSizeF size,
                 qreal devicePixelRatio, QColor laidOn = Qt::transparent);

    // `holder` shows no picture any more.
    void letGo(PictureHolder holder);

    // Draws those of `pictures` not kept yet, gathered here, side by side on Qt's thread pool,
    // the largest first, and keeps them for their holders as `shown` would one after the other.
    // Returns when all are kept.
    void drawAhead(std::vector<PictureAhead> pictures, qreal devicePixelRatio);

    // The pictures kept, sorted: each one's name, the colour it is laid on if any, and its
    // device pixels.
    QStringList kept() const;

    // Their bytes.
    qint64 bytes() const;

  private:
    struct Key {
        QString name;
        QRgb laidOn;
        int width;
        int height;
        qreal devicePixelRatio;
        friend bool operator==(const Key& a, const Key& b) = default;
        friend bool operator<(const Key& a, const Key& b) {
            return std::tie(a.name, a.laidOn, a.width, a.height, a.devicePixelRatio) <
                   std::tie(b.name, b.laidOn, b.width, b.height, b.devicePixelRatio);
        }
    };
    struct Kept {
        QImage picture;
        int holders = 0;
    };

    static Key KeyOf(const PictureRecipe& recipe, QSizeF size, qreal devicePixelRatio,
                     QColor laidOn);
    void hold(PictureHolder holder, const Key& key);

    std::map<Key, Kept> pictures_;
    std::map<PictureHolder, Key> held_;
};

// The picture of `recipe` drawn as KeptPictures draws it, for a single showing: kept nowhere.
QImage DrawnOnce(const PictureRecipe& recipe, QSizeF size, qreal devicePixelRatio,
                 QColor laidOn = Qt::transparent);

}  // namespace tessarin
