#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// The game's resource lookup: assets by path and type, and text files under the assets folder.
///
/// Owned by the app (one per engine). The app sets the assets root and the content registers its builders as
/// providers before the game boots; after that the game only loads. A path is one relative path inside the root
/// ("Maps/loc-1", "Items/Knife"): absolute paths, "." and ".." segments, empty segments, backslashes and control
/// characters are refused with a logged error, so a name that came from data cannot walk out of the assets.
/// Missing assets give null, never an exception, and a later call may succeed (a provider may learn the asset).
class Resources {
public:
    template <class T>
    using Provider = std::function<std::shared_ptr<T>(std::string_view path)>;
    template <class T>
    using FolderProvider = std::function<std::vector<std::shared_ptr<T>>(std::string_view folder)>;

    /// The folder `ReadText` reads from; "assets" (next to the working directory) until the app sets it.
    void SetAssetsRoot(std::string path) { _assetsRoot = std::move(path); }
    const std::string& AssetsRoot() const { return _assetsRoot; }

    /// The whole content of the file at `relativePath` under the assets root, or nothing when the path is refused,
    /// the file is missing or it cannot be read.
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    /// The whole content of a file the user named (a command-line option), or nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);

    /// Adds a provider of assets of type `T`; providers are asked in the order they were registered.
    template <class T>
    void RegisterProvider(Provider<T> provider) {
        _providers[std::type_index(typeid(T))].push_back(
            [provider = std::move(provider)](std::string_view path) -> std::shared_ptr<void> {
                return provider(path);
            });
    }

    /// Adds a provider that lists the assets of type `T` in a folder.
    template <class T>
    void RegisterFolderProvider(FolderProvider<T> provider) {
        _folderProviders[std::type_index(typeid(T))].push_back(
            [provider = std::move(provider)](std::string_view folder) {
                std::vector<std::shared_ptr<void>> found;
                for (std::shared_ptr<T>& asset : provider(folder))
                    found.push_back(std::move(asset));
                return found;
            });
    }

    /// The first asset of type `T` at `path` that a provider of `T` gives, or null.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) const {
        if (!CheckPath(path, "resource")) return nullptr;
        auto found = _providers.find(std::type_index(typeid(T)));
        if (found == _providers.end()) return nullptr;
        for (const ErasedProvider& provider : found->second) {
            if (std::shared_ptr<void> asset = provider(path)) return std::static_pointer_cast<T>(asset);
        }
        return nullptr;
    }

    /// Every asset of type `T` that the folder providers of `T` list for `folder`, provider by provider in
    /// registration order, each in its own order.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) const {
        std::vector<std::shared_ptr<T>> all;
        if (!CheckPath(folder, "resource folder")) return all;
        auto found = _folderProviders.find(std::type_index(typeid(T)));
        if (found == _folderProviders.end()) return all;
        for (const ErasedFolderProvider& provider : found->second) {
            for (std::shared_ptr<void>& asset : provider(folder)) {
                if (asset) all.push_back(std::static_pointer_cast<T>(std::move(asset)));
            }
        }
        return all;
    }

    /// Whether `path` is one relative path inside the root, by the rules above.
    static bool IsSafeRelativePath(std::string_view path);

private:
    using ErasedProvider = std::function<std::shared_ptr<void>(std::string_view)>;
    using ErasedFolderProvider = std::function<std::vector<std::shared_ptr<void>>(std::string_view)>;

    /// Logs an error naming `what` and the path when the path is refused.
    static bool CheckPath(std::string_view path, const char* what);

    std::string _assetsRoot = "assets";
    // Looked up by type only, never walked, so the order of type indices cannot reach the game.
    std::map<std::type_index, std::vector<ErasedProvider>> _providers;
    std::map<std::type_index, std::vector<ErasedFolderProvider>> _folderProviders;
};

}  // namespace engine
