import { initI18n } from "@/utils/i18n";

initI18n("en");
