import { useApolloClient } from "@apollo/client";
import { useTranslation } from "react-i18next";
import { Icon, Skeleton } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import {
  useDocLevel,
  useFileLevel,
  useFolderLevel,
  type TreeDoc,
  type TreeFile,
  type TreeFolder,
} from "@/hooks/spaces/useSpaceTreeLevel";
import { iconType, srcType } from "@/js/utils/files";
import { findTaskInCache } from "@/utils/cache-utils";
import { Arrow, ArrowSpace, EmptyRow, Indent, TreeLink, rowClass } from "./rows";
import { folderKey, paths } from "./tree";

export interface LevelProps {
  type: "docs" | "files";
  space: string;
  /** The parent folder; null for the space's root. */
  folder: string | null;
  depth: number;
  /** The address's folder (`id`) and doc (`id2`). */
  route: { id?: string; id2?: string };
  isOpen: (key: string) => boolean;
  toggle: (key: string) => void;
}

const DEFAULT_TASK_COLOUR = "#D5E1E4";

function FolderItem({
  entry: folder,
  taskId,
  ...level
}: LevelProps & { entry: TreeFolder; taskId: string | null }) {
  const { t } = useTranslation();
  const client = useApolloClient();
  const key = folderKey(folder.id);
  const open = level.isOpen(key);
  const name = folder.name ?? "";
  const taskColour = taskId
    ? ((findTaskInCache(client, taskId)?.color as string | undefined) ?? DEFAULT_TASK_COLOUR)
    : null;
  const icon = taskColour ? (
    <span
      title={t("space_nav.task_folder")}
      className="size-2.5 rounded-full"
      style={{ backgroundColor: taskColour }}
    />
  ) : (
    <Icon name="folder" size={14} />
  );
  return (
    <li>
      <Indent depth={level.depth}>
        <Arrow
          expanded={open}
          label={t(open ? "space_nav.collapse" : "space_nav.expand", { name })}
          onToggle={() => level.toggle(key)}
        />
        <TreeLink
          to={paths.folder(level.space, level.type, folder.id)}
          active={
            !level.route.id2 &&
            (level.route.id === folder.id || (!!taskId && level.route.id === taskId))
          }
          icon={icon}
        >
          {name}
        </TreeLink>
      </Indent>
      {open && <FolderLevel {...level} folder={folder.id} depth={level.depth + 1} />}
    </li>
  );
}

function DocItem({ doc, ...level }: LevelProps & { doc: TreeDoc }) {
  const { t } = useTranslation();
  return (
    <li>
      <Indent depth={level.depth}>
        <ArrowSpace />
        <TreeLink
          to={paths.doc(level.space, doc.id, level.folder)}
          active={level.route.id2 === doc.id}
          icon={
            doc.emoji ? <span className="text-sm">{doc.emoji}</span> : <Icon name="doc" size={14} />
          }
        >
          {doc.title?.trim() || t("space_nav.untitled")}
        </TreeLink>
      </Indent>
    </li>
  );
}

function FileIcon({ file }: { file: TreeFile }) {
  const kind = iconType(file.type);
  if (kind === "image" && (file.base64 || file.url))
    return (
      <img src={file.base64 || file.url || ""} alt="" className="size-4 rounded object-cover" />
    );
  if (kind === "video") return <Icon name="video" size={14} />;
  return <img src={srcType(file.type)} alt="" className="size-4 object-contain" />;
}

function FileItem({ file, ...level }: LevelProps & { file: TreeFile }) {
  const setGallery = useDashboardStore((state) => state.setGallery);
  const scope = level.folder
    ? { project: level.space, folder: level.folder }
    : { project: level.space };
  return (
    <li>
      <Indent depth={level.depth}>
        <ArrowSpace />
        <button
          type="button"
          onClick={() => setGallery(file.id, scope)}
          className={rowClass(false)}
        >
          <span aria-hidden className="flex size-4 shrink-0 items-center justify-center">
            <FileIcon file={file} />
          </span>
          <span className="truncate">{file.name}</span>
        </button>
      </Indent>
    </li>
  );
}

/** One level of a space's docs or files: its folders, then its docs or files. */
export function FolderLevel(level: LevelProps) {
  const { t } = useTranslation();
  const { type, space, folder, depth } = level;
  const folders = useFolderLevel(type, space, folder);
  const docs = useDocLevel(space, folder, type !== "docs");
  const files = useFileLevel(space, folder, type !== "files");
  const loading = folders.loading || docs.loading || files.loading;
  const empty =
    folders.folders.length === 0 &&
    (type === "docs" ? docs.docs.length === 0 : files.files.length === 0);
  return (
    <ul role="group">
      {folders.folders.map((entry) => (
        <FolderItem
          key={entry.id}
          {...level}
          entry={entry}
          taskId={folders.taskOf.get(entry.id) ?? null}
        />
      ))}
      {type === "docs" && docs.docs.map((doc) => <DocItem key={doc.id} {...level} doc={doc} />)}
      {type === "files" &&
        files.files.map((file) => <FileItem key={file.id} {...level} file={file} />)}
      {loading ? (
        <EmptyRow depth={depth}>
          <Skeleton className="w-24" />
        </EmptyRow>
      ) : (
        empty && (
          <EmptyRow depth={depth}>
            {t(type === "docs" ? "space_nav.no_docs" : "space_nav.no_files")}
          </EmptyRow>
        )
      )}
    </ul>
  );
}
