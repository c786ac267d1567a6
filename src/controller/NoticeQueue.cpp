#include "controller/NoticeQueue.h"

bool NoticeQueue::tell(const QString& text)
{
    if (!shown_.isEmpty()) {
        waiting_.push_back(text);
        return false;
    }
    shown_ = text;
    return true;
}

bool NoticeQueue::dismiss(const std::function<void()>& changed)
{
    if (shown_.isEmpty())
        return false;
    shown_.clear();
    changed();
    if (waiting_.empty())
        return true;
    shown_ = waiting_.front();
    waiting_.pop_front();
    changed();
    return true;
}
