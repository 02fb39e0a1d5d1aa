// The board's pictures drawn ahead at a change of zoom: the 36 faces of a dealt board and both
// banners, drawn together on Qt's thread pool as the game window has them drawn, at the zooms
// of the game window maximized on 1280 x 720, 1920 x 1080 and 3840 x 2160. Each iteration draws
// them at another size than the one before, as a resize that changes the zoom does, so that
// nothing kept is reused. Wall-clock time, since the drawing is shared between threads. Beside
// it, the same pictures drawn one after the other on the GUI thread, which is what the pool
// must beat.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <utility>
#include <vector>

#include "assets/pictures.h"

namespace tessarin {
namespace {

// The zooms, in ten-thousandths, that bench/run-zoom finds maximized on its three screens.
constexpr int kZoomsInTenThousandths[] = {9956, 15242, 31101};
// The zoom of the next size down, as a window 40 pixels shorter has it at 3840 x 2160.
constexpr qreal kShorter = 0.98;

// The 36 faces of a dealt board and both banners at zoom `z`, laid on black as the board has
// them, each held by a view of its own (here told apart by its recipe).
std::vector<PictureAhead> BoardPictures(qreal z) {
    std::vector<PictureAhead> pictures;
    for (const PictureRecipe* banner : {&kPartnerBanner, &kHomePageBanner}) {
        pictures.push_back({banner, banner, QSizeF(kBannerSize) * z, Qt::black});
    }
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        const PictureRecipe* face = TileFace(Face::Normal(kind));
        pictures.push_back({face, face, QSizeF(kTileFaceSize) * z, Qt::black});
    }
    return pictures;
}

// Draws the board's pictures into `kept` at the zoom of `state`, and at the next size down, in
// turns.
template <typename Draw>
void DrawBoardPictures(benchmark::State& state, Draw draw) {
    const qreal zoom = static_cast<qreal>(state.range(0)) / 10000;
    KeptPictures kept;
    bool shorter = false;
    for (auto _ : state) {
        draw(kept, BoardPictures(shorter ? zoom * kShorter : zoom));
        shorter = !shorter;
    }
}

void BM_DrawBoardPicturesTogether(benchmark::State& state) {
    DrawBoardPictures(state, [](KeptPictures& kept, std::vector<PictureAhead> pictures) {
        kept.drawAhead(std::move(pictures), 1.0);
    });
}

// The same pictures drawn one after the other on this thread, as the views would draw them
// when painted if none were drawn ahead.
void BM_DrawBoardPicturesInTurn(benchmark::State& state) {
    DrawBoardPictures(state, [](KeptPictures& kept, const std::vector<PictureAhead>& pictures) {
        for (const PictureAhead& picture : pictures) {
            benchmark::DoNotOptimize(
                kept.shown(picture.holder, *picture.recipe, picture.size, 1.0, picture.laidOn));
        }
    });
}

void AtTheWindowsZooms(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("zoom_x10000")
        ->Arg(kZoomsInTenThousandths[0])
        ->Arg(kZoomsInTenThousandths[1])
        ->Arg(kZoomsInTenThousandths[2])
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_DrawBoardPicturesTogether)->Apply(AtTheWindowsZooms);
BENCHMARK(BM_DrawBoardPicturesInTurn)->Apply(AtTheWindowsZooms);

}  // namespace
}  // namespace tessarin

int main(int argc, char* argv[]) {
    // Pictures need fonts and Qt's pixmaps, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
