// Web-app metadata and site files. Values that belong to a deployment (web
// origin, Apple team id, Android signing fingerprint) come from the environment
// so the files can be remade for another deployment.

const env = (name, fallback) => process.env[name] ?? fallback;

export function siteFiles() {
  const origin = env("TESSALOOM_WEB_ORIGIN", "https://app.tessaloom.org").replace(/\/$/, "");
  const appleAppId = `${env("APPLE_TEAM_ID", "0000000000")}.com.tessaloom.org`;
  const androidPackage = env("ANDROID_PACKAGE", "org.tessaloom.app");
  const androidFingerprints = env("ANDROID_CERT_SHA256", "")
    .split(",")
    .map((value) => value.trim())
    .filter(Boolean);
  const themeColor = "#1B79DF";
  const background = "#FAFAFA";

  const icons = [
    { src: "/android-chrome-192x192.png", sizes: "192x192", type: "image/png", purpose: "any" },
    { src: "/android-chrome-512x512.png", sizes: "512x512", type: "image/png", purpose: "any" },
    {
      src: "/android-chrome-512x512.png",
      sizes: "512x512",
      type: "image/png",
      purpose: "maskable",
    },
  ];
  const manifest = {
    id: "/",
    name: "Tessaloom",
    short_name: "Tessaloom",
    description: "Tasks, chat, docs, files, calendar and meetings for your team.",
    start_url: "/",
    scope: "/",
    display: "standalone",
    orientation: "any",
    theme_color: themeColor,
    background_color: background,
    categories: ["productivity", "business"],
    icons,
  };
  const json = (value) => `${JSON.stringify(value, null, 2)}\n`;

  const applinks = {
    applinks: {
      apps: [],
      details: [
        {
          appIDs: [appleAppId],
          components: [
            { "/": "/signin*", comment: "Sign-in links open the app" },
            { "/": "/signup/*" },
            { "/": "/meetingroom/*" },
            { "/": "/chats/*" },
          ],
        },
      ],
    },
    webcredentials: { apps: [appleAppId] },
  };

  const publicPages = ["/signin", "/signup", "/privacy"];
  return {
    "manifest.json": json(manifest),
    "manifest.webmanifest": json(manifest),
    "site.webmanifest": json(manifest),
    "browserconfig.xml":
      `<?xml version="1.0" encoding="utf-8"?>\n<browserconfig>\n  <msapplication>\n    <tile>\n` +
      `      <square150x150logo src="/mstile-150x150.png"/>\n      <TileColor>${themeColor}</TileColor>\n` +
      `    </tile>\n  </msapplication>\n</browserconfig>\n`,
    "robots.txt":
      `# Only the public pages are meant for search engines; the workspace needs a sign-in.\n` +
      `User-agent: *\n${publicPages.map((page) => `Allow: ${page}$`).join("\n")}\nAllow: /$\nDisallow: /\n\n` +
      `Sitemap: ${origin}/sitemap.xml\n`,
    "sitemap.xml":
      `<?xml version="1.0" encoding="UTF-8"?>\n<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n` +
      ["/", ...publicPages]
        .map((page) => `  <url>\n    <loc>${origin}${page}</loc>\n  </url>\n`)
        .join("") +
      `</urlset>\n`,
    "apple-app-site-association": json(applinks),
    ".well-known/apple-app-site-association": json(applinks),
    ".well-known/assetlinks.json": json([
      {
        relation: [
          "delegate_permission/common.handle_all_urls",
          "delegate_permission/common.get_login_creds",
        ],
        target: {
          namespace: "android_app",
          package_name: androidPackage,
          sha256_cert_fingerprints: androidFingerprints,
        },
      },
    ]),
    // Apple issues this file per merchant and domain; it is passed in when deploying.
    ".well-known/apple-developer-merchantid-domain-association": env(
      "APPLE_MERCHANTID_DOMAIN_ASSOCIATION",
      "",
    ),
  };
}
