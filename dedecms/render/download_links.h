#pragma once
// A software document's download links (its softlinks field, DedeCMS's
// ch_softlinks): each {dede:link} through the system template, local files
// on the site's host, the mirrors of the download settings, and links
// through download.php with the link's hash when the site counts downloads.

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

std::string DownloadLinks(std::string_view value, long long aid, PageContext& context);

// Whether the renderer can make the links (they need MD5, from OpenSSL).
bool CanMakeDownloadLinks();

}  // namespace zentaro::dedecms::render
