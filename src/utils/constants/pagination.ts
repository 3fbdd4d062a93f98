/** Page size of paged lists; a shorter page means there are no more pages. */
export const ITEMS_PER_PAGE = 20;
