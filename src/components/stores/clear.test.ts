import { describe, expect, it } from "vitest";
import { useChatStore } from "./chat";
import { clearPersistedStores } from "./clear";
import { COLLAPSED_COLUMNS_KEY, useCollapsedColumnsStore } from "./collapsedColumns";
import { SLIDEBAR_WIDTH_KEY, useDashboardStore } from "./dashboard";
import { useOnboardingStore } from "./onboarding";
import { IDLE_TIMER, TIMER_STORAGE_KEY, useTimerStore } from "./timer";

describe("sign-out", () => {
  it("forgets the user's timer, columns, chat and answers but keeps the panel width", () => {
    useTimerStore.getState().startTimer({ id: "t1", name: "Private task" });
    useCollapsedColumnsStore.getState().setCollapsed("s1", "todo", true);
    useDashboardStore.getState().setChat("c1");
    useDashboardStore.getState().setSlidebarWidth(500);
    useChatStore.getState().setLoadingStatus("uploading");
    useOnboardingStore.getState().setAnswers({ role: "Designer" });

    clearPersistedStores();

    expect(localStorage.getItem(TIMER_STORAGE_KEY)).toBeNull();
    expect(localStorage.getItem(COLLAPSED_COLUMNS_KEY)).toBeNull();
    expect(useTimerStore.getState()).toMatchObject(IDLE_TIMER);
    expect(useCollapsedColumnsStore.getState().collapsedByProject).toEqual({});
    expect(useDashboardStore.getState().chatId).toBeNull();
    expect(useChatStore.getState().loadingStatus).toBeNull();
    expect(useOnboardingStore.getState().answers.role).toBe("");
    expect(useDashboardStore.getState().slidebarWidth).toBe(500);
    expect(localStorage.getItem(SLIDEBAR_WIDTH_KEY)).toBe("500");
  });
});
