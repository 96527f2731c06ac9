#pragma once

#include "platform/numbertext.h"

#include <array>
#include <cstddef>
#include <string>

// What the Status window says the steps and a run are doing. The run's "Image N of M" is
// imageStatusText (model/imagepass.h).
enum class Stage {
    AnalyzingImage,
    LocatingEdge,
    ProcessingImages,
    AnalyzingSegments,
    BuildingModel,
    Complete
};

inline constexpr std::array<const char *, 6> stageTexts{"Analyzing Image",   "Locating Edge",
                                                        "Processing Images", "Analyzing segments",
                                                        "Building 3D model", "Complete"};

constexpr const char *stageText(Stage stage) { return stageTexts[static_cast<std::size_t>(stage)]; }

// The folder step's count of the segment images a run will take: "24 Images".
inline std::string imageCountText(double images) { return Str(images) + " Images"; }
