#include <cmath>
#include <string>

#include "MapManager/MapFixture.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Resources.h"
#include "Utils/Constants.h"
#include "Views/CameraView.h"

using namespace Hexhold;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// The cell a ray through the screen point lands on, found as a tap finds it.
FieldHex* CellUnder(const Platform::Camera& camera, Vector2 screen) {
    Platform::RaycastHit hit;
    const int mask = Platform::LayerMask::GetMask({Constants::HexString});
    if (!Platform::Physics::Raycast(camera.ScreenPointToRay(screen), hit, 1000.0f, mask)) return nullptr;
    Platform::Transform* parent = hit.transform() != nullptr ? hit.transform()->parent() : nullptr;
    return parent != nullptr ? parent->gameObject()->GetComponent<FieldHex>() : nullptr;
}

class TapRayTest : public MapFixture {
protected:
    CameraView* View() const { return tw->world.FindObjectOfType<CameraView>(); }
    // Pans the rig so that it looks at the point (as far as the area allows).
    void LookAt(const Vector3& point) {
        View()->transform()->SetPosition(point + View()->startOfset);
        tw->Frames(1);
    }
};

// Every cell of the largest shipped level, tapped at its centre and near its edges, is the cell
// the ray lands on. The screen is the reference screen both headless and in a window (the window
// shows it letterboxed), so the same camera gives the same cell in both.
TEST_F(TapRayTest, EveryCellOfTheLargestLevelIsTheCellItsScreenPointsRayHits) {
    std::string text;
    ASSERT_TRUE(Platform::Resources::ReadText("Levels/Level6.json", text));
    ASSERT_NE(LoadMap(text), nullptr);
    EXPECT_EQ(Platform::Input::screenWidth(), 1080);
    EXPECT_EQ(Platform::Input::screenHeight(), 1920);
    int checked = 0;
    for (FieldHex* hex : hexManager->AllHexes) {
        if (hexManager->Grid()->Get(hex->CoordinatesX, hex->CoordinatesY) != hex) continue;
        SCOPED_TRACE(hex->gameObject()->name);
        LookAt(hex->transform()->position());
        // The top face's centre and six points two thirds of the way to its edges.
        Vector3 points[7] = {Vector3(0.0f)};
        for (int k = 0; k < 6; ++k) {
            const float a = glm::radians(30.0f + 60.0f * k);
            points[k + 1] = Vector3(0.38f * std::cos(a), 0.0f, 0.38f * std::sin(a)) * (2.0f / 3.0f / 0.38f * 0.45f);
        }
        for (const Vector3& local : points) {
            const Vector3 world =
                hex->transform()->position() + local + Vector3(0.0f, LevelMapLoader::CellColliderHeight * 0.5f, 0.0f);
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ASSERT_GT(screen.z, 0.0f);
            ASSERT_TRUE(screen.x >= 0.0f && screen.x <= 1080.0f && screen.y >= 0.0f && screen.y <= 1920.0f);
            EXPECT_EQ(CellUnder(*camera, Vector2(screen.x, screen.y)), hex);
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST_F(TapRayTest, ATapOnACellAcrossTheMapBuysItAfterPanning) {
    std::string text;
    ASSERT_TRUE(Platform::Resources::ReadText("Levels/Level6.json", text));
    ASSERT_NE(LoadMap(text), nullptr);
    tw->Seconds(1.0);
    SetCoins(1000);
    FieldHex* offered = nullptr;
    for (FieldHex* hex : hexManager->AllHexes)
        if (offered == nullptr && hex->VisibilityState() == HexVisibilityState::CanBePurchased) offered = hex;
    ASSERT_NE(offered, nullptr);
    LookAt(offered->transform()->position() + Vector3(1.5f, 0.0f, 2.0f));
    TapCell(offered->CoordinatesX, offered->CoordinatesY);
    EXPECT_EQ(offered->VisibilityState(), HexVisibilityState::Purchased);
}

}  // namespace
