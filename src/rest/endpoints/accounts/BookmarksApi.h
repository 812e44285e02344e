/*
 * Lists, creates and deletes the brain-companion bookmarks on the backend. A bookmark is deleted
 * by its topic, not by a number.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/Bookmarks.h"

namespace Quorvane::Veltaro::Api {

/* Creating returns the one BookmarkResponse, listing returns a List of them, and deleting returns
   NoResult. */
class BookmarksApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    VELTARO_OPERATION(ApiV1CitizenScienceBrainCompanionBookmarksByTopicDelete, Delete,
        "/api/v1/citizen-science/brain-companion/bookmarks/{topic}", NoResult, (Path, QString, topic))
    VELTARO_OPERATION(ApiV1CitizenScienceBrainCompanionBookmarksGet, Get,
        "/api/v1/citizen-science/brain-companion/bookmarks", List<BookmarkResponse>)
    VELTARO_OPERATION(ApiV1CitizenScienceBrainCompanionBookmarksPost, Post,
        "/api/v1/citizen-science/brain-companion/bookmarks", BookmarkResponse, (Body, CreateBookmarkRequest, request))
};

}
