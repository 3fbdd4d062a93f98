import { gql } from "graphql-tag";

export const FILE_DATA = gql`
  fragment fileData on File {
    id
    name
    type
    shared
    size
    url
    base64
    duration
    location
    category
    folder {
      id
    }
    author {
      id
      firstname
      lastname
      profileImg
    }
    project {
      id
    }
    privat {
      id
    }
    task {
      id
    }
    createdAt
  }
`;

/** The files of a folder, a task, a space's top level or a private chat. */
export const GET_FILES = gql`
  query GetFiles(
    $project: ID
    $task: ID
    $privat: ID
    $category: String
    $portfolio: ID
    $folder: ID
    $offset: Int
    $limit: Int
  ) {
    getFiles(
      project: $project
      task: $task
      privat: $privat
      category: $category
      portfolio: $portfolio
      folder: $folder
      offset: $offset
      limit: $limit
    ) {
      ...fileData
    }
  }
  ${FILE_DATA}
`;
