/*
 * Keeps one shared list of attached executers and drives it once per UpdateAll. Attach puts a node
 * on the list, Poll tries to load and then waits out the delay, and Finish takes the node off
 * before it reports.
 */
#include "core/loader/ViAsynExecer.h"

#include "base/FirstUse.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

ViRefList2<ViAsynExecer*>& Attached() {
    return base::FirstUse<ViRefList2<ViAsynExecer*>, ViAsynExecer>();
}

}  // namespace

void ViAsynExecer::UpdateAll(float deltaTime) {
    auto& attached = Attached();
    // The walk stops at this mark, so the cursor is under way even while the last executer is polled, and
    // whatever that one attaches goes to the front.
    ViRefNode2<ViAsynExecer*> endMark;
    attached.PushBack(endMark);
    for (attached.BeginIterator(); attached.CurrentNode()->Data;) {
        ViAsynExecer* executer = attached.CurrentNode()->Data;
        // The cursor moves on before the poll, since the polled executer may detach or be
        // destroyed by its own callback.
        attached.Next();
        engine::Guard([&] { executer->Poll(deltaTime); });
    }
    attached.EndIterator();
}

void ViAsynExecer::ClearAll() {
    while (ViAsynExecer* executer = Attached().GetHead()->Data) executer->Clear();
    Attached().Clear();
}

void ViAsynExecer::Attach(Callback completeCallback, Callback exceptionCallback) {
    exception_ = false;
    completeCallback_ = std::move(completeCallback);
    exceptionCallback_ = std::move(exceptionCallback);
    Attached().Push(callbackNode_);
}

void ViAsynExecer::Clear() {
    callbackNode_.Detach();
    completeCallback_ = exceptionCallback_ = nullptr;
}

void ViAsynExecer::Poll(float deltaTime) {
    if (IsException()) {
        const base::LifeSign life = Life();
        Finish(exceptionCallback_, &ViAsynExecer::OnException);
        if (!life.Alive()) return;
    }
    if (!IsLoaded()) TryLoad();
    if (!IsLoaded()) return;
    // With a delay of 0.5 and frames of 0.2, three polls count down and the fourth calls back.
    if (DelayTime > 0) {
        DelayTime -= deltaTime;
    } else {
        Finish(completeCallback_, &ViAsynExecer::OnLoaded);
    }
}

// The callback is taken by value because Clear empties the stored ones; clearing first also lets
// the hook or callback attach again.
void ViAsynExecer::Finish(Callback callback, void (ViAsynExecer::*hook)()) {
    Clear();
    (this->*hook)();
    callback(*this);
}

}  // namespace Tavrin
