/*
 * Draws a jagged bolt from the sky down to a ground point with a flash on it, and fades both out.
 * Play builds the points, clears the tweens of an earlier play, resets colours and size, and
 * starts new tweens. The end of the bolt's fade switches the object off until the next Play.
 */
#include "Components/LightningBoltEffect.h"

#include <vector>

#include "Platform/GameObject.h"
#include "Platform/Random.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Palette.h"

namespace Hexhold {

void LightningBoltEffect::Play(Platform::Vector3 ground) {
    ++plays;
    gameObject()->SetActive(true);
    std::vector<Platform::Vector3> points;
    for (int i = 0; i < BoltPoints; ++i) {
        // t goes from 0 at the top to 1 at the ground, so at t = 0.5 the point is half of
        // BoltHeight up. BoltPoints must exceed 1 to keep the divisor above 0.
        const float t = static_cast<float>(i) / static_cast<float>(BoltPoints - 1);
        Platform::Vector3 p = ground + Platform::Vector3(0.0f, BoltHeight * (1.0f - t), 0.0f);
        // The ends stay put: the bolt leaves the sky above the unit and ends on it.
        if (i != 0 && i != BoltPoints - 1)
            p += Platform::Vector3(Platform::Random::Range(-BoltJitter, BoltJitter), 0.0f,
                                   Platform::Random::Range(-BoltJitter, BoltJitter));
        points.push_back(p);
    }
    bolt->SetPositions(std::move(points));
    flash->transform()->SetPosition(ground + Platform::Vector3(0.0f, 0.05f, 0.0f));

    // Old tweens go before the resets below; one still running would overwrite the fresh colour
    // and scale, or switch the object off mid-play.
    Platform::Tweens::Kill(bolt);
    Platform::Tweens::Kill(flash);
    Platform::Tweens::Kill(flash->transform());
    bolt->SetColor(Palette::Lightning);
    flash->color = Palette::LightningFlash;
    flash->transform()->SetLocalScale(Platform::Vector3(0.4f));
    Platform::Tweens::DOScale(flash->transform(), 1.0f, ShowDuration * 0.5f)->SetEase(Platform::Ease::OutCubic);
    Platform::Tweens::DOFade(flash, 0.0f, ShowDuration)->SetEase(Platform::Ease::InQuad);
    // SetTarget ties this getter and setter tween to bolt, which is how Kill(bolt) finds it.
    Platform::Tweens::To([this] { return bolt->startColor.a; },
                         [this](float alpha) {
                             Platform::Color c = Palette::Lightning;
                             c.a = alpha;
                             bolt->SetColor(c);
                         },
                         0.0f, ShowDuration)
        ->SetTarget(bolt)
        ->SetEase(Platform::Ease::InQuad)
        ->OnComplete([this] { gameObject()->SetActive(false); });
}

void LightningBoltEffect::OnDestroy() {
    Platform::Tweens::Kill(bolt);
    Platform::Tweens::Kill(flash);
    Platform::Tweens::Kill(flash->transform());
}

}  // namespace Hexhold
