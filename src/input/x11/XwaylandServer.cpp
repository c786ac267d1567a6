#include "input/x11/XwaylandServer.h"

#include "input/x11/X11Keyboard.h"

#include <xcb/randr.h>

#include <algorithm>
#include <string_view>

using X11Keyboard::XcbPointer;

namespace XwaylandServer {
namespace {

constexpr std::string_view outputPrefix = "XWAYLAND";
constexpr std::string_view extensionName = "XWAYLAND";

std::vector<std::string> extensionNamesOf(xcb_connection_t* connection)
{
    const XcbPointer<xcb_list_extensions_reply_t> reply{
        xcb_list_extensions_reply(connection, xcb_list_extensions(connection), nullptr)};
    std::vector<std::string> names;
    if (!reply)
        return names;
    for (auto name = xcb_list_extensions_names_iterator(reply.get()); name.rem > 0; xcb_str_next(&name))
        names.emplace_back(xcb_str_name(name.data), static_cast<std::size_t>(xcb_str_name_length(name.data)));
    return names;
}

// A server without RandR 1.3 names no outputs.
std::vector<std::string> outputNamesOf(xcb_connection_t* connection, xcb_window_t root)
{
    std::vector<std::string> names;
    const XcbPointer<xcb_randr_query_version_reply_t> version{
        xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 3), nullptr)};
    if (!version || (version->major_version == 1 && version->minor_version < 3))
        return names;
    const XcbPointer<xcb_randr_get_screen_resources_current_reply_t> resources{
        xcb_randr_get_screen_resources_current_reply(connection,
                                                     xcb_randr_get_screen_resources_current(connection, root), nullptr)};
    if (!resources)
        return names;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        const XcbPointer<xcb_randr_get_output_info_reply_t> info{xcb_randr_get_output_info_reply(
            connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr)};
        if (!info)
            continue;
        names.emplace_back(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                           static_cast<std::size_t>(xcb_randr_get_output_info_name_length(info.get())));
    }
    return names;
}

} // namespace

bool isXwayland(const std::vector<std::string>& outputNames, const std::vector<std::string>& extensionNames)
{
    const bool namesAnXwaylandOutput = std::any_of(outputNames.begin(), outputNames.end(), [](const std::string& name) {
        return name.starts_with(outputPrefix);
    });
    return namesAnXwaylandOutput ||
           std::find(extensionNames.begin(), extensionNames.end(), extensionName) != extensionNames.end();
}

bool isXwayland(xcb_connection_t* connection, xcb_window_t root)
{
    return isXwayland(outputNamesOf(connection, root), extensionNamesOf(connection));
}

} // namespace XwaylandServer
