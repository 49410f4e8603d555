/*
 * Opens and closes ads through the native interface and hands the answers back to the callers.
 * Callbacks wait in tables keyed by ad name, because an answer comes later as plain text.
 * OnNativeMessage passes that text to the handler for its method, which reads the ad name from it,
 * takes the waiting callbacks out of the table and runs them once. Native ads that must fit a UI
 * rectangle are measured in screen pixels first, and may wait in a polling routine, one per
 * position name, until they are ready.
 */
#include "game/services/bridge/ADManager.h"

#include <algorithm>
#include <cctype>

#include "game/services/bridge/Sound.h"
#include "platform/audio/GlobalAudio.h"
#include "platform/core/CultureText.h"
#include "platform/debug/BuildInfo.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Screen.h"
#include "platform/ui/RectSpace.h"

namespace qv::Pz {

namespace {
bool IsBlank(const std::string& text) {
    // Empty text counts as blank too. The character is taken as unsigned because isspace is not
    // defined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
std::string F(float value) { return platform::CultureText::Float(value); }

// The native ad's rectangle in screen pixels: its size and its offset from the canvas's top-left.
struct NativeRect {
    int width = 0, height = 0, x = 0, y = 0;
};

platform::Canvas* RootCanvasOf(platform::RectTransform& rect) {
    // The search begins at the rectangle's own object and goes upwards; the first canvas found
    // leads to its root canvas. Without any canvas the result is null.
    for (platform::Transform* t = rect.GetTransform(); t; t = t->Parent()) {
        if (auto* canvas = t->GetSceneObject()->GetComponent<platform::Canvas>())
            return platform::RectSpace::RootCanvas(*canvas);
    }
    return nullptr;
}

NativeRect ConvertNativeParam(platform::RectTransform& rect) {
    float width = 0, height = 0, x = 0, y = 0, winWidth = 0, winHeight = 0;
    platform::Canvas* canvas = RootCanvasOf(rect);
    auto* canvasRect = canvas ? canvas->GetSceneObject()->GetComponent<platform::RectTransform>() : nullptr;
    if (canvasRect) {
        // A rectangle exactly over the canvas, measured where the given one is.
        const platform::Rect canvasOwn = canvasRect->GetRect();
        platform::SceneObject* temp = platform::SceneObject::Create("temp", canvas->GetTransform());
        auto* tempRect = temp->AddComponent<platform::RectTransform>();
        // With pivot and anchors in one corner, sizeDelta is the size itself and the local
        // position is the lower left corner, so the object covers the canvas exactly.
        tempRect->pivot = tempRect->anchorMin = tempRect->anchorMax = {0, 0};
        tempRect->sizeDelta = canvasOwn.Size();
        temp->GetTransform().SetLocalPosition({canvasOwn.XMin(), canvasOwn.YMin(), 0});
        temp->GetTransform().SetLocalScale({1, 1, 1});
        const platform::Rect window = platform::RectSpace::RectIn(*tempRect, rect);
        const platform::Rect own = rect.GetRect();
        // The helper object has to stay until it is measured and must go before returning, or each
        // call would leave one under the canvas.
        platform::DestroyImmediate(temp);
        width = own.width;
        height = own.height;
        winWidth = window.width;
        winHeight = window.height;
        x = own.XMin() - window.XMin();
        // Screen offsets run down from the top, so the top edges are compared. With the canvas top
        // at 500 and the rectangle's at 200 the offset is 300 units; on a canvas 1000 high and a
        // screen of 2000 pixels that becomes 600.
        y = window.YMax() - own.YMax();
    }
    platform::Log::Message("ConvertNativeParam: width:" + F(width) + " height:" + F(height) + " x:" + F(x) +
                           " y:" + F(y) + " winWidth:" + F(winWidth) + " winHeight:" + F(winHeight));
    platform::Log::Message("winSizeW:" + F(winWidth) + " winSizeH:" + F(winHeight));
    const float screenWidth = static_cast<float>(platform::Screen::Width());
    const float screenHeight = static_cast<float>(platform::Screen::Height());
    // No canvas: every value stays 0 rather than a division by zero.
    auto scale = [](float value, float screen, float window) {
        return window == 0.0f ? 0 : platform::Mathf::ToIntSaturated(value * screen / window);
    };
    return {scale(width, screenWidth, winWidth), scale(height, screenHeight, winHeight),
            scale(x, screenWidth, winWidth), scale(y, screenHeight, winHeight)};
}
}  // namespace

void ADManager::OpenAd(const std::string& adName, ADCallback callback, AdStartCallback startCallback) {
    platform::Log::Message("ADManger OpenAd : " + adName);
    // A banner is opened without being ready. For other ads that are not ready, the callback hears
    // NotReady at once with a null record, and the start callback is dropped.
    if (IsAdReady(adName) || adName == "banner") {
        if (callback) {
            // Muting is tied to having a callback because Answer opens the sound again only when
            // it finds one registered for the ad.
            if (!platform::GlobalAudio::IsPaused()) Extend::Sound::SoundMute();
            AddCallBackFun(adName, std::move(callback));
        }
        if (startCallback) AddPlayCallBackFun(adName, std::move(startCallback));
        // Called after both callbacks are registered, so an answer that arrives during this call
        // already finds them.
        Interface().OpenAd(adName);
    } else if (callback) {
        callback(ADResult::NotReady, nullptr);
    }
}

void ADManager::OpenYsAd(platform::RectTransform& rect, const std::string& adName) {
    const NativeRect pixels = ConvertNativeParam(rect);
    platform::Log::Message(
        "openYsAd: w: " + std::to_string(pixels.width) + "  h:" + std::to_string(pixels.height) +
        "  x:" + std::to_string(pixels.x) + "  y:" + std::to_string(pixels.y) + ", " +
        std::to_string(platform::Screen::Width()) + "," + std::to_string(platform::Screen::Height()));
    Interface().OpenYsAd(adName, pixels.width, pixels.height, pixels.x, pixels.y);
}

void ADManager::OpenYsAdWhenReady(platform::RectTransform& rect, const std::string& positionName) {
    if (ysEnumDics.contains(positionName)) {
        platform::Log::Warning("Don't open same positionName repeated!");
        return;
    }
    // The entry is made before the routine starts. A routine that finishes at once erases it; an
    // entry added afterwards would stay and block this position name from being opened again.
    ysEnumDics[positionName] = {};
    const platform::RoutineHandle handle = StartRoutine(ExecuteWhenAdReady(&rect, positionName));
    // A routine that finished at once has already left the table.
    auto it = ysEnumDics.find(positionName);
    if (it != ysEnumDics.end()) it->second = handle;
}

// The parameters are held by value because the routine outlives the call that started it. An ad
// that is ready at the start is opened without waiting; otherwise it is asked again each second.
platform::Routine ADManager::ExecuteWhenAdReady(platform::Ref<platform::RectTransform> rect,
                                                std::string positionName) {
    while (!IsAdReady(positionName)) co_await platform::Seconds(1.0f);
    platform::Log::Message("ExecuteWhenAdReady callback");
    ysEnumDics.erase(positionName);
    // The rectangle may have been destroyed during the wait, in which case nothing is opened.
    if (rect) OpenYsAd(*rect, positionName);
}

void ADManager::CloseAd(const std::string& adName) {
    platform::Log::Message("ADManger CloseAd : " + adName);
    auto it = ysEnumDics.find(adName);
    if (it != ysEnumDics.end()) {
        // Without this, a routine still waiting would open the ad after it was closed. The native
        // side is told to close in either case.
        StopRoutine(it->second);
        ysEnumDics.erase(it);
    }
    Interface().CloseAd(adName);
}

bool ADManager::IsAdReady(const std::string& adName) {
    // In the editor every ad counts as ready, so OpenAd goes straight on and a waiting routine
    // does not wait.
    if (platform::BuildInfo::IsEditor()) return true;
    return Interface().IsAdReady(adName);
}

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return Interface().IsAdBeOpenInLevel(adName, level);
}

namespace {
template <class Callback>
void AddTo(std::map<std::string, std::vector<Callback>>& table, const std::string& adName,
           Callback callback) {
    // Empty callbacks are kept out here, which lets the answering code call what it finds without
    // testing it. Several callbacks for one name are kept in order and answered together.
    if (!callback) {
        platform::Log::Error("AddCallBackFun callBackFun is null !");
        return;
    }
    table[adName].push_back(std::move(callback));
}
}  // namespace

void ADManager::AddCallBackFun(const std::string& adName, ADCallback callback) {
    AddTo(callFunDt, adName, std::move(callback));
}
void ADManager::AddPlayCallBackFun(const std::string& adName, AdStartCallback callback) {
    AddTo(callOnShowFunDt, adName, std::move(callback));
}
void ADManager::AddMsgCallBackFun(const std::string& adName, ADCallback callback) {
    AddTo(msgCallFunDt, adName, std::move(callback));
}

// Drops all result callbacks of the name and tells whether there were any; its start and message
// callbacks stay.
bool ADManager::RemoveCallBackFun(const std::string& adName) { return callFunDt.erase(adName) > 0; }

void ADManager::Answer(std::map<std::string, std::vector<ADCallback>>& table, const ADParam& param) {
    auto it = table.find(param.adName);
    if (it == table.end()) return;
    // Taken out first: a callback may register the name again for its next ad.
    std::vector<ADCallback> callbacks = std::move(it->second);
    table.erase(it);
    Extend::Sound::SoundOpen();
    // The record belongs to the handler that called Answer, so a callback must not keep the
    // pointer after it returns.
    for (const ADCallback& callback : callbacks) callback(param.GetResult(), &param);
}

void ADManager::VideoCallBack(const std::string& param) {
    platform::Log::Message("ADManager param = " + MaskAnswerIds(param));
    // Text with five or more '#' is dropped, "a#b#c#d#e#f" for example. Blank text is not: it is
    // answered with a default record, and reaches callbacks only if they are registered under that
    // record's name.
    if (!IsBlank(param) && std::count(param.begin(), param.end(), '#') >= 5) return;
    const std::optional<ADParam> record =
        IsBlank(param) ? std::optional<ADParam>(ADParam{}) : ADParam::FromJson(param);
    if (record) Answer(callFunDt, *record);
}

void ADManager::MsgCallBack(const std::string& param) {
    platform::Log::Message("ADManager param = " + MaskAnswerIds(param));
    // Unlike in VideoCallBack, blank text gets no answer here.
    if (IsBlank(param)) return;
    if (const std::optional<ADParam> record = ADParam::FromJson(param)) Answer(msgCallFunDt, *record);
}

void ADManager::AdStart(const std::string& param) {
    platform::Log::Message("AdStart param = " + param);
    if (IsBlank(param)) return;
    // The text has the form "true#banner": the part before the first '#' is the flag, the rest is
    // the ad name. Any flag other than exactly "true" counts as false, and text without a '#' is
    // dropped.
    const size_t cut = param.find('#');
    if (cut == std::string::npos) return;
    const bool playEnable = param.substr(0, cut) == "true";
    const std::string adName = param.substr(cut + 1);
    auto it = callOnShowFunDt.find(adName);
    if (it == callOnShowFunDt.end()) return;
    std::vector<AdStartCallback> callbacks = std::move(it->second);
    // Removed before the calls, so a callback can register the same name again for its next ad.
    callOnShowFunDt.erase(it);
    for (const AdStartCallback& callback : callbacks) callback(playEnable, adName);
}

void ADManager::AdClicked(const std::string& positionName) {
    // This callback stays in place after a click, unlike the ones in the tables, which serve one
    // answer.
    if (adClickFun) adClickFun(positionName);
}

bool ADManager::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "VideoCallBack") {
        VideoCallBack(text);
    } else if (method == "MsgCallBack") {
        MsgCallBack(text);
    } else if (method == "AdStart") {
        AdStart(text);
    } else if (method == "AdClicked") {
        AdClicked(text);
    } else {
        // False means that the method name is unknown. A known method returns true even if its
        // handler ignored the text.
        return false;
    }
    return true;
}

}  // namespace qv::Pz
