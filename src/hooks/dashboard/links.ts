import { PUBLIC_WEBSITE } from "@/utils/constants/settings";

const configured = (import.meta.env as Record<string, string | undefined>).FEEDBACK_URL?.trim();

/** The product's feature-request page, opened by "Feedback". */
export const FEEDBACK_URL = configured || `${PUBLIC_WEBSITE}/feedback`;
