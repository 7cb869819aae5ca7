# Names the service worker's cache after what this build made, so that a new build replaces the copy a
# browser keeps for offline play: -DSITE=<the site folder>.
set(digest "")
foreach(file housework.js housework.wasm housework.data index.html page.js)
  file(SHA256 "${SITE}/${file}" one)
  string(APPEND digest "${one}")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${SITE}/sw.js" text)
string(REGEX REPLACE "housework-[0-9a-f]+|housework-@BUILD@" "housework-${version}" text "${text}")
file(WRITE "${SITE}/sw.js" "${text}")
