// The unread total on the tab: the badged icon and a count in the title.

export const BASE_TITLE = "Tessaloom - All in one platform for your team and your work";

const ICONS = {
  plain: {
    favicon: "/favicon.ico",
    favicon16: "/favicon-16x16.png",
    favicon32: "/favicon-32x32.png",
  },
  badged: {
    favicon: "/favicon2.ico",
    favicon16: "/favicon2-16x16.png",
    favicon32: "/favicon2-32x32.png",
  },
} as const;

/** The count as the title shows it: 20 and more read "+20". */
export function shownCount(count: number): string {
  return count > 19 ? "+20" : String(count);
}

export function titleFor(count: number): string {
  return count > 0 ? `(${shownCount(count)}) ${BASE_TITLE}` : BASE_TITLE;
}

/** Points the page's three icon links at the plain or badged icon and sets the title. */
export function setNotificationFavicon(count: number, doc: Document = document): void {
  const icons = count > 0 ? ICONS.badged : ICONS.plain;
  for (const [id, href] of Object.entries(icons)) {
    const link = doc.getElementById(id);
    if (link instanceof HTMLLinkElement) link.href = href;
  }
  doc.title = titleFor(count);
}
