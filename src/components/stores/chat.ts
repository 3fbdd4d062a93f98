import { create } from "zustand";
import type { MessageData, UploadingFile } from "@/js/types/records";

/** A message shown before the service has it; its file may still be uploading. */
export type PreviewMessage = Omit<MessageData, "file"> & { file?: Partial<UploadingFile> | null };

export interface ChatView {
  previewMessages: PreviewMessage[];
  draftMessage: MessageData | null;
  loadingStatus: string | null;
  activeThread: MessageData | null;
}

export interface ChatState extends ChatView {
  setPreviewMessages: (
    next: PreviewMessage[] | ((previous: PreviewMessage[]) => PreviewMessage[]),
  ) => void;
  setDraftMessage: (message?: MessageData | null) => void;
  setLoadingStatus: (status: string | null) => void;
  setActiveThread: (message?: MessageData | null) => void;
}

export const EMPTY_CHAT: ChatView = {
  previewMessages: [],
  draftMessage: null,
  loadingStatus: null,
  activeThread: null,
};

export const useChatStore = create<ChatState>()((set) => ({
  ...EMPTY_CHAT,
  setPreviewMessages: (next) =>
    set((state) => ({
      previewMessages: typeof next === "function" ? next(state.previewMessages) : next,
    })),
  setDraftMessage: (message) => set({ draftMessage: message ?? null }),
  setLoadingStatus: (loadingStatus) => set({ loadingStatus }),
  setActiveThread: (message) => set({ activeThread: message ?? null }),
}));
