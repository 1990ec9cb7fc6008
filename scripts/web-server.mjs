// Serves a folder over HTTP with the types a browser needs for the game's page (wasm, the packed data,
// the manifest), nothing cached by the browser so a rebuilt game is picked up at the next reload.
// usage: node scripts/web-server.mjs FOLDER [PORT] [HOST]   (PORT 0 picks a free one; prints the address)
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

export function serve(folder, port = 8080, host = "127.0.0.1") {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    } catch {
      response.writeHead(400).end("bad address");
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end("outside the site");
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, {"Content-Type": "text/plain"}).end("not found");
        return;
      }
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "8080", host = "0.0.0.0"] = process.argv.slice(2);
  if (!folder || !fs.existsSync(path.join(folder, "index.html"))) {
    console.error("web-server: no index.html in " + folder);
    process.exit(2);
  }
  serve(folder, Number(port), host).then((server) => {
    const actual = server.address().port;
    console.log(`Undead Avenue is served on http://localhost:${actual}/ (Ctrl+C stops it)`);
  }, (error) => {
    console.error("web-server: " + error.message);
    process.exit(1);
  });
}
