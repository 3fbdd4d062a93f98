// Public pages and store listings the account pages link to; build settings.
export {
  ANDROID_PACKAGE_ID,
  APP_STORE_URL,
  PRIVACY_URL,
  PUBLIC_WEBSITE,
  TERMS_URL,
} from "@/utils/constants/settings";
